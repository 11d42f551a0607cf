#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"

#include <memory>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;
class Rigidbody2D;

// A 2D shape of an object for contacts, ray casts and point tests. It moves with the
// nearest Rigidbody2D on its object or a parent; without one it is a static collider that
// follows its Transform. Offsets and sizes are scaled by the Transform's lossy scale.
// Deactivated or disabled colliders leave the simulation and come back when enabled; a
// destroyed object's colliders leave at once.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    Vector2 offset() const { return offsetValue; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& material() const { return materialValue; }
    void SetMaterial(PhysicsMaterial2D material);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return body; }
    // Whether the world point lies inside the collider as the simulation holds it.
    bool OverlapPoint(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in the frame of its body: placed by `placement`, sizes times `scale`.
    virtual std::unique_ptr<b2Shape> BuildShape(const b2Transform& placement, Vector2 scale) const = 0;
    // Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool trigger = false;
    Vector2 offsetValue;
    PhysicsMaterial2D materialValue;

    // Simulation state, kept by PhysicsSystem.
    Rigidbody2D* body = nullptr;
    b2Body* ownBody = nullptr;
    b2Fixture* fixture = nullptr;
    // A sensor copy on a kinematic body's probe, so that it meets static colliders too.
    b2Fixture* probeFixture = nullptr;
    Vector2 placedPosition;
    float placedAngle = 0.0F;
    Vector2 placedScale;
    bool registered = false;
};
