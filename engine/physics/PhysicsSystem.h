#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ContactRecorder.h"

#include <memory>
#include <vector>

class b2World;
class Collider2D;
class Rigidbody2D;

template <typename T>
class EngineState;

// Owns the Box2D world. Each fixed step: bodies follow Transforms moved by code, the world
// steps, Transforms follow the bodies, then the contacts of the step (and those ended
// outside it) reach the behaviours of both objects.
class PhysicsSystem final : public EngineSystem {
public:
    static PhysicsSystem& Instance();

    void FixedStep(float dt) override;
    void ObjectDestroying(GameObject& object) override;
    // Every frame while a body moves or falls.
    std::optional<double> SecondsUntilDue() const override;

    b2World& SimulationWorld();
    Vector2 Gravity() const { return gravity; }
    void SetGravity(Vector2 value);
    // Brings the simulation up to date with Transforms moved by code (before queries).
    void SyncTransforms();

    // Engine only: called by the components.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void ReleaseCollider(Collider2D& collider);
    void RebuildCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void RebuildBody(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);

private:
    friend class EngineState<PhysicsSystem>;
    PhysicsSystem() = default;
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void CreateBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void ReattachColliders(Rigidbody2D& body);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void PrepareMoves(float dt);
    void FinishStep();
    // Delivers the recorded contacts (only those of one collider when given).
    void Dispatch(const Collider2D* only);

    std::unique_ptr<b2World> world;
    ContactRecorder recorder;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    Vector2 gravity;
    bool dispatching = false;
};
