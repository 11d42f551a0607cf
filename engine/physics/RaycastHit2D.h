#pragma once

#include "engine/core/Vector2.h"

class Collider2D;
class GameObject;
class Transform;

// The nearest collider along a ray, or none (collider null, false in a test).
struct RaycastHit2D final {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0F;
    // Distance as a fraction of the ray's length.
    float fraction = 0.0F;

    explicit operator bool() const { return collider != nullptr; }
    GameObject& gameObject() const;
    Transform& transform() const;
};
