/*
 * Reaches the struck object through the hit's collider, so test the hit before calling either
 * method.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

GameObject& RaycastHit2D::gameObject() const { return collider->gameObject(); }

Transform& RaycastHit2D::transform() const { return collider->gameObject().transform(); }
