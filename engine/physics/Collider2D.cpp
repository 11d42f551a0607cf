/*
 * Forwards a collider's life cycle and shape changes to the PhysicsSystem singleton, which keeps
 * its fixtures. Setters store the new value before asking for a rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Box2DConversions.h"
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_fixture.h>

// Skipped when the system holds nothing of this collider any more, as the singleton would
// otherwise be called for no reason.
Collider2D::~Collider2D() {
    if (registered || fixture != nullptr) PhysicsSystem::Instance().ReleaseCollider(*this);
}

void Collider2D::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offsetValue = offset;
    ShapeChanged();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    materialValue = material;
    ShapeChanged();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    PhysicsSystem::Instance().SyncTransforms();
    // Without a fixture, no point is inside.
    return fixture != nullptr && fixture->TestPoint(ToB2(worldPoint));
}

void Collider2D::OnEnable() { PhysicsSystem::Instance().AddCollider(*this); }

void Collider2D::OnDisable() { PhysicsSystem::Instance().RemoveCollider(*this); }

void Collider2D::OnDestroy() { PhysicsSystem::Instance().ReleaseCollider(*this); }

void Collider2D::ShapeChanged() { PhysicsSystem::Instance().RebuildCollider(*this); }
