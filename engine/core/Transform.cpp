/*
 * Keeps local values as the truth and world values as a cache filled on demand. Setters store a
 * local value and call Invalidate, which marks the subtree; getters call Refresh, which first
 * refreshes the parents and then combines their world values with the local ones. Setting a world
 * value therefore means converting it into the parent's space first.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <string_view>

Transform* Transform::parent() const {
    GameObject* parentObject = owner->parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::Invalidate() {
    if (worldDirty) return;
    worldDirty = true;
    for (const auto& child : owner->children()) child->transform().Invalidate();
}

void Transform::Refresh() const {
    if (!worldDirty) return;
    const Transform* up = parent();
    if (up == nullptr) {
        worldPosition = localPositionValue;
        worldRotation = localRotationValue;
        worldScale = localScaleValue;
    } else {
        // The parent must come first: its world fields are read directly below, and a clean object
        // under a dirty parent would make Invalidate stop too early.
        up->Refresh();
        worldPosition = up->TransformPoint(localPositionValue);
        worldRotation = up->worldRotation * localRotationValue;
        worldScale = Vector3::Scale(up->worldScale, localScaleValue);
    }
    worldDirty = false;
}

Vector3 Transform::position() const {
    Refresh();
    return worldPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* up = parent();
    // Under an unrotated parent at x 10 with scale 2, a world x of 14 is stored as local x 2.
    localPositionValue = up != nullptr ? up->InverseTransformPoint(position) : position;
    Invalidate();
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* up = parent();
    localRotationValue = up != nullptr ? up->rotation().Inverse() * rotation : rotation;
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return worldScale;
}

Vector3 Transform::ShownScale() const {
    // An object of scale 0 under a parent of scale 2 gives 2 here, where lossyScale gives 0.
    const auto shown = [](float scale) { return scale != 0.0F ? scale : 1.0F; };
    Vector3 scale = Vector3::One();
    for (const Transform* at = this; at != nullptr; at = at->parent()) {
        const Vector3 own = at->localScaleValue;
        scale = Vector3::Scale(scale, {shown(own.x), shown(own.y), shown(own.z)});
    }
    return scale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Refresh();
    return worldPosition + worldRotation * Vector3::Scale(worldScale, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 unrotated = rotation().Inverse() * (worldPoint - position());
    const Vector3 scale = lossyScale();
    // An axis scaled to zero has lost its coordinate, so 0 stands in for a division by zero.
    auto divide = [](float value, float by) { return by != 0.0F ? value / by : 0.0F; };
    return {divide(unrotated.x, scale.x), divide(unrotated.y, scale.y), divide(unrotated.z, scale.z)};
}

int Transform::childCount() const { return static_cast<int>(owner->children().size()); }

Transform& Transform::GetChild(int index) const {
    return owner->children().at(static_cast<std::size_t>(index))->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : owner->children()) {
        if (child->name() != first) continue;
        if (slash == std::string_view::npos) return &child->transform();
        // Siblings may share a name: when the rest of the path is not under this one, the search
        // goes on to the next.
        if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}
