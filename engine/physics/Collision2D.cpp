/*
 * Reads the other object's details through collider, which must not be null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

Rigidbody2D* Collision2D::rigidbody() const { return collider->attachedRigidbody(); }
