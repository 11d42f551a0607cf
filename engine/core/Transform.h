#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>

class GameObject;

// Placement of an object relative to its parent. World values compose the parents'
// translation, rotation and scale (scale is treated as axis-aligned, as in a 2D game); they
// are kept, and worked out again only after this object or one above it has moved.
class Transform final {
public:
    explicit Transform(GameObject& object) : owner(&object) {}

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPositionValue; }
    void SetLocalPosition(Vector3 position) {
        localPositionValue = position;
        Invalidate();
    }
    Quaternion localRotation() const { return localRotationValue; }
    void SetLocalRotation(Quaternion rotation) {
        localRotationValue = rotation;
        Invalidate();
    }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 scale) {
        localScaleValue = scale;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return localRotationValue.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales from the root down to this object.
    Vector3 lossyScale() const;
    // The world scale with every axis that this object or a parent scales to nothing taken
    // as one: the scale at which a part kept hidden by a zero scale (a pop-in waiting for its
    // turn) shows.
    Vector3 ShownScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    void Translate(Vector3 offset) { SetPosition(position() + offset); }

    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    int childCount() const;
    Transform& GetChild(int index) const;
    // The direct child with this name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Marks the world values of this object and everything under it for working out again;
    // called when the object moves or changes parent.
    void Invalidate();

private:
    // Works out the world values from the parent's when something has moved.
    void Refresh() const;

    GameObject* owner;
    Vector3 localPositionValue;
    Quaternion localRotationValue;
    Vector3 localScaleValue = Vector3::One();
    // A dirty object's descendants are all dirty, so that marking can stop at one.
    mutable bool worldDirty = true;
    mutable Vector3 worldPosition;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale = Vector3::One();
};
