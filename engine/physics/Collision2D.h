#pragma once

#include "engine/core/Vector2.h"

#include <vector>

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D final {
    Vector2 point;
    // Points from the other collider towards the one receiving the contact.
    Vector2 normal;
};

// A solid contact as one of the two objects sees it.
struct Collision2D final {
    // The other object's collider, and this object's own.
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    std::vector<ContactPoint2D> contacts;
    // Velocity of the other body relative to this one when the contact began.
    Vector2 relativeVelocity;

    GameObject& gameObject() const;
    // The other collider's body, if it has one.
    Rigidbody2D* rigidbody() const;
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};
