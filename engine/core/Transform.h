#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>

class GameObject;

// Placement of an object relative to its parent. World values compose the parents'
// translation, rotation and scale (scale is treated as axis-aligned, as in a 2D game).
class Transform final {
public:
    explicit Transform(GameObject& object) : owner(&object) {}

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPositionValue; }
    void SetLocalPosition(Vector3 position) { localPositionValue = position; }
    Quaternion localRotation() const { return localRotationValue; }
    void SetLocalRotation(Quaternion rotation) { localRotationValue = rotation; }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 scale) { localScaleValue = scale; }
    Vector3 localEulerAngles() const { return localRotationValue.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotationValue = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales from the root down to this object.
    Vector3 lossyScale() const;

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

private:
    GameObject* owner;
    Vector3 localPositionValue;
    Quaternion localRotationValue;
    Vector3 localScaleValue = Vector3::One();
};
