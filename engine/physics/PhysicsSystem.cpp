/*
 * Keeps a Box2D world and the engine's Transforms in agreement and hands contacts to behaviours.
 * An attached collider has its fixture either on the nearest active Rigidbody2D at or above its
 * object or on a static body of its own. Transforms moved by code are pushed into Box2D before a
 * step and results are written back after it; the poses stored at each exchange show which side
 * has moved since. Contacts gather in a recorder and are delivered once the world has stopped
 * stepping, so that handlers may change the scene.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D measures angles in radians, while the pending angular velocity and Quaternion::AngleZ take
// degrees.
constexpr float kRadiansToDegrees = 180.0F / std::numbers::pi_v<float>;

b2BodyType BodyTypeOf(eBodyType type) {
    switch (type) {
        case eBodyType::DYNAMIC:
            return b2_dynamicBody;
        case eBodyType::KINEMATIC:
            return b2_kinematicBody;
        case eBodyType::STATIC:
            break;
    }
    return b2_staticBody;
}

// The nearest Rigidbody2D of the collider's object or its parents that takes part.
Rigidbody2D* NearestBody(const Collider2D& collider) {
    for (const GameObject* object = &collider.gameObject(); object != nullptr; object = object->parent()) {
        // A disabled body does not end the walk: if the object's own body is disabled and its
        // parent's is active, the parent's is returned.
        if (auto* body = object->GetComponent<Rigidbody2D>(); body != nullptr && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

// Climbs from the member towards the top, so the cost is the depth and not the size of the tree.
// The root counts as part of its own tree.
bool IsInTree(const GameObject& member, const GameObject& root) {
    for (const GameObject* object = &member; object != nullptr; object = object->parent()) {
        if (object == &root) return true;
    }
    return false;
}

// The receiver is tested at the moment of its own delivery: if the first side's handler destroys
// or deactivates the second side's object, the second side hears nothing. Each behaviour is tested
// right before its call too, because an earlier one may have disabled it.
template <class F>
void DeliverTo(Collider2D& receiver, F&& call) {
    GameObject& object = receiver.gameObject();
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        if (behaviour->IsActiveAndEnabled()) call(*behaviour);
    }
}

// The same impact as the second collider sees it. A normal of (0, 1) with relative velocity (3,
// -2) becomes (0, -1) with (-3, 2), while the contact points stay where they are.
Collision2D Mirrored(const Collision2D& collision) {
    Collision2D mirrored = collision;
    std::swap(mirrored.collider, mirrored.otherCollider);
    for (ContactPoint2D& contact : mirrored.contacts) contact.normal = -contact.normal;
    mirrored.relativeVelocity = -collision.relativeVelocity;
    return mirrored;
}

void Deliver(const ContactEvent& event) {
    switch (event.kind) {
        case ContactEvent::eKind::TRIGGER_ENTER:
            DeliverTo(*event.first, [&event](Behaviour& b) { b.OnTriggerEnter(*event.second); });
            DeliverTo(*event.second, [&event](Behaviour& b) { b.OnTriggerEnter(*event.first); });
            break;
        case ContactEvent::eKind::TRIGGER_EXIT:
            DeliverTo(*event.first, [&event](Behaviour& b) { b.OnTriggerExit(*event.second); });
            DeliverTo(*event.second, [&event](Behaviour& b) { b.OnTriggerExit(*event.first); });
            break;
        case ContactEvent::eKind::COLLISION_ENTER: {
            const Collision2D mirrored = Mirrored(event.collision);
            DeliverTo(*event.first, [&event](Behaviour& b) { b.OnCollisionEnter(event.collision); });
            DeliverTo(*event.second, [&mirrored](Behaviour& b) { b.OnCollisionEnter(mirrored); });
            break;
        }
    }
}
}  // namespace

namespace {
EngineState<PhysicsSystem> physics;
}  // namespace

PhysicsSystem& PhysicsSystem::Instance() { return *physics; }

// Zero asks for a step at once, and one body that qualifies settles it. With no world, with time
// stopped or with everything at rest there is nothing to wait for, so no time is given.
std::optional<double> PhysicsSystem::SecondsUntilDue() const {
    if (!world || Time::TimeScale() <= 0.0F) return std::nullopt;
    const bool falls = gravity.x != 0.0F || gravity.y != 0.0F;
    for (const b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsAwake() || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const bool moving =
            body->GetLinearVelocity().LengthSquared() > 0.0F || body->GetAngularVelocity() != 0.0F;
        // A dynamic body under gravity counts even while it rests on a floor, since CreateBody
        // never lets it sleep. One with gravity scale 0, such as a probe body, counts only while
        // it has velocity.
        if (moving || (falls && body->GetType() == b2_dynamicBody && body->GetGravityScale() != 0.0F))
            return 0.0;
    }
    return std::nullopt;
}

// The world is made on first need, with whatever gravity was set before. The recorder becomes
// listener and filter before any fixture exists, so it takes part from the first contact on.
b2World& PhysicsSystem::SimulationWorld() {
    if (!world) {
        world = std::make_unique<b2World>(::ToB2(gravity));
        world->SetContactListener(&recorder);
        world->SetContactFilter(&recorder);
    }
    return *world;
}

void PhysicsSystem::SetGravity(Vector2 value) {
    gravity = value;
    if (world) world->SetGravity(::ToB2(gravity));
}

// The order matters. Transforms go in first, so that PrepareMoves measures from the place code
// gave the body, and FinishStep comes before Dispatch, so that handlers find the Transforms and
// velocities this step left behind.
void PhysicsSystem::FixedStep(float dt) {
    if (!world) return;
    SyncTransforms();
    PrepareMoves(dt);
    // Box2D locks the world while it steps, and bodies or fixtures cannot be created or destroyed
    // from its callbacks. That is why behaviours hear of contacts only from Dispatch.
    world->Step(dt, kVelocityIterations, kPositionIterations);
    FinishStep();
    recorder.SettleDeferredEnds();
    Dispatch(nullptr);
}

// Takes the whole tree out of Box2D at once, so that later queries cannot find it. The components
// stay registered in the lists here until RemoveCollider and RemoveBody take them out.
void PhysicsSystem::ObjectDestroying(GameObject& object) {
    if (!world) return;
    object.ForEachInTree([this](GameObject& member) {
        for (const auto& component : member.components()) {
            if (auto* collider = dynamic_cast<Collider2D*>(component.get())) Detach(*collider);
        }
    });
    object.ForEachInTree([this](GameObject& member) {
        for (const auto& component : member.components()) {
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get())) DestroyBody(*body);
        }
    });
}

// The flag keeps a collider from being listed twice, and Attach returns early when a fixture
// exists, so a repeated call changes nothing.
void PhysicsSystem::AddCollider(Collider2D& collider) {
    if (!collider.registered) {
        collider.registered = true;
        colliders.push_back(&collider);
    }
    Attach(collider);
}

void PhysicsSystem::RemoveCollider(Collider2D& collider) {
    Detach(collider);
    if (!collider.registered) return;
    collider.registered = false;
    std::erase(colliders, &collider);
}

void PhysicsSystem::ReleaseCollider(Collider2D& collider) {
    RemoveCollider(collider);
    // Contacts it ended reach the objects that stay before it is gone.
    Dispatch(&collider);
    // Must follow Dispatch, which still reads this collider's events from the recorder.
    recorder.Forget(collider);
}

void PhysicsSystem::RebuildCollider(Collider2D& collider) {
    // Without a fixture there is nothing to renew: the next Attach reads the current values
    // anyway.
    if (collider.fixture == nullptr) return;
    // Destroying a fixture makes Box2D end its contacts. The flag tells the recorder that these
    // ends come from a rebuild and not from objects parting, so it has to span both Detach and
    // Attach.
    recorder.SetRebuilding(true);
    Detach(collider);
    Attach(collider);
    recorder.SetRebuilding(false);
}

// A body that is already simulated is kept, but the colliders below it are looked at again,
// because it may now be nearer to them than the body they hang on.
void PhysicsSystem::AddBody(Rigidbody2D& body) {
    if (body.simulationBody == nullptr) CreateBody(body);
    ReattachColliders(body);
}

void PhysicsSystem::RemoveBody(Rigidbody2D& body) {
    // Collected before DestroyBody, whose Detach clears each collider's body pointer; afterwards
    // nothing would tell which ones belonged here.
    std::vector<Collider2D*> carried;
    for (Collider2D* collider : colliders) {
        if (collider->body == &body) carried.push_back(collider);
    }
    if (body.simulationBody != nullptr) {
        // Saved so that a body enabled again goes on at its old speed, as CreateBody starts from
        // the pending values. The spin is stored in degrees: pi radians per second becomes 180.
        body.pendingVelocity = ToVector2(body.simulationBody->GetLinearVelocity());
        body.pendingAngularVelocity = body.simulationBody->GetAngularVelocity() * kRadiansToDegrees;
    }
    DestroyBody(body);
    if (body.registered) {
        body.registered = false;
        std::erase(bodies, &body);
    }
    // Colliders that stay active move to another body or become static.
    for (Collider2D* collider : carried) Attach(*collider);
}

// Used when the type changes, since CreateBody derives both the sleep rule and the need for a
// probe from it. Unlike RemoveBody, this keeps the body in the list and returns the same colliders
// to it.
void PhysicsSystem::RebuildBody(Rigidbody2D& body) {
    if (body.simulationBody == nullptr) return;
    std::vector<Collider2D*> carried;
    for (Collider2D* collider : colliders) {
        if (collider->body == &body) carried.push_back(collider);
    }
    body.pendingVelocity = ToVector2(body.simulationBody->GetLinearVelocity());
    body.pendingAngularVelocity = body.simulationBody->GetAngularVelocity() * kRadiansToDegrees;
    recorder.SetRebuilding(true);
    DestroyBody(body);
    CreateBody(body);
    for (Collider2D* collider : carried) Attach(*collider);
    recorder.SetRebuilding(false);
}

// Gives a dynamic body the mass its component asks for while keeping the mass distribution of its
// shapes. Box2D first adds up the fixtures at density 1, then mass and inertia are scaled to the
// wanted mass.
void PhysicsSystem::ApplyMass(Rigidbody2D& body) {
    b2Body* simulation = body.simulationBody;
    if (simulation == nullptr || simulation->GetType() != b2_dynamicBody) return;
    simulation->ResetMassData();
    b2MassData data;
    simulation->GetMassData(&data);
    // Box2D would replace a mass of zero or less by 1, so the smallest mass handed over is 0.0001.
    const float mass = std::max(body.massValue, 1e-4F);
    const float offsetSquared = b2Dot(data.center, data.center);
    if (data.mass > 0.0F) {
        // Box2D gives inertia about the body's origin, but only the part about the centre of mass
        // scales by the mass ratio. With mass 2, inertia 10 and squared offset 4, the central part
        // is 10 - 8 = 2; for a wanted mass of 6 the result is 2 * 3 + 6 * 4 = 30.
        const float centralInertia = data.I - data.mass * offsetSquared;
        data.I = centralInertia * (mass / data.mass) + mass * offsetSquared;
    } else {
        // Without fixtures there is no inertia to scale, so the body gets that of a disc of radius
        // 1: mass 4 gives 2.
        data.I = mass * 0.5F;
    }
    data.mass = mass;
    simulation->SetMassData(&data);
}

// Callers need not check first: a collider that has a fixture, is unregistered or is inactive is
// left as it is.
void PhysicsSystem::Attach(Collider2D& collider) {
    if (collider.fixture != nullptr || !collider.registered || !collider.IsActiveAndEnabled()) return;
    b2World& simulation = SimulationWorld();
    const Transform& placement = collider.transform();
    const Vector2 position = placement.position().XY();
    const float angle = PlanarAngle(placement.rotation());
    Rigidbody2D* body = NearestBody(collider);
    b2Body* target = nullptr;
    b2Transform local;
    local.SetIdentity();
    if (body != nullptr) {
        // The collider may be attached before its body's AddBody has run, so the body is created
        // on demand.
        if (body->simulationBody == nullptr) CreateBody(*body);
        target = body->simulationBody;
        const Transform& bodyPlacement = body->transform();
        const b2Rot bodyRotation(PlanarAngle(bodyPlacement.rotation()));
        // The collider's pose in the frame of the body. With the body at (5, 0) turned by 90
        // degrees and the collider at (5, 2), the difference (0, 2) turned back gives (2, 0).
        local.p = b2MulT(bodyRotation, ::ToB2(position - bodyPlacement.position().XY()));
        local.q.Set(angle - bodyRotation.GetAngle());
    } else {
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = ::ToB2(position);
        definition.angle = angle;
        collider.ownBody = simulation.CreateBody(&definition);
        target = collider.ownBody;
    }
    collider.body = body;
    // Kept for SyncCollider to compare with: relative to the body if there is one, otherwise in
    // world space.
    collider.placedPosition = body != nullptr ? ToVector2(local.p) : position;
    collider.placedAngle = body != nullptr ? local.q.GetAngle() : angle;
    collider.placedScale = placement.lossyScale().XY();

    // Box2D clones the shape in CreateFixture, so this one only has to live until the last fixture
    // below is made. For a collider with its own body, local stays the identity, because that body
    // carries the placement.
    const std::unique_ptr<b2Shape> shape = collider.BuildShape(local, collider.placedScale);
    b2FixtureDef definition;
    definition.shape = shape.get();
    // Any equal density would do, as ApplyMass rescales the total; it must not be zero, or the
    // shapes would yield no mass distribution.
    definition.density = 1.0F;
    definition.friction = collider.materialValue.friction;
    definition.restitution = collider.materialValue.bounciness;
    definition.isSensor = collider.trigger;
    // The way back from a fixture to its collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture = target->CreateFixture(&definition);
    if (body != nullptr && body->probeBody != nullptr) {
        // The probe's copy is a sensor even for a solid collider, so it detects overlaps without
        // pushing anything.
        definition.isSensor = true;
        collider.probeFixture = body->probeBody->CreateFixture(&definition);
    }
    // Box2D recomputes the mass from the densities whenever such a fixture is added, which
    // overwrites the component's mass.
    if (body != nullptr) ApplyMass(*body);
}

// Undoes Attach. Each pointer is tested and cleared, so a second call does nothing. The fixture
// goes before the collider's own body, which would free it too, and the link to the Rigidbody2D is
// cleared last because ApplyMass still needs it.
void PhysicsSystem::Detach(Collider2D& collider) {
    if (collider.probeFixture != nullptr) {
        collider.probeFixture->GetBody()->DestroyFixture(collider.probeFixture);
        collider.probeFixture = nullptr;
    }
    if (collider.fixture != nullptr) {
        collider.fixture->GetBody()->DestroyFixture(collider.fixture);
        collider.fixture = nullptr;
        if (collider.body != nullptr) ApplyMass(*collider.body);
    }
    if (collider.ownBody != nullptr) {
        world->DestroyBody(collider.ownBody);
        collider.ownBody = nullptr;
    }
    collider.body = nullptr;
}

void PhysicsSystem::CreateBody(Rigidbody2D& body) {
    b2World& simulation = SimulationWorld();
    if (!body.registered) {
        body.registered = true;
        bodies.push_back(&body);
    }
    const Transform& placement = body.transform();
    b2BodyDef definition;
    definition.type = BodyTypeOf(body.type);
    definition.position = ::ToB2(placement.position().XY());
    definition.angle = PlanarAngle(placement.rotation());
    definition.linearVelocity = ::ToB2(body.pendingVelocity);
    definition.angularVelocity = body.pendingAngularVelocity / kRadiansToDegrees;
    definition.linearDamping = body.linearDragValue;
    definition.angularDamping = body.angularDragValue;
    definition.gravityScale = body.gravityScaleValue;
    definition.fixedRotation = body.freezeRotationValue;
    definition.bullet = body.continuousCollisionValue;
    // A dynamic body moved through its Transform is not woken by Box2D: it must never sleep.
    definition.allowSleep = body.type != eBodyType::DYNAMIC;
    definition.enabled = body.simulatedValue;
    body.simulationBody = simulation.CreateBody(&definition);
    // Box2D makes no contacts between two bodies when neither is dynamic, so a kinematic body
    // alone would not notice static colliders. The dynamic probe carries sensor copies of its
    // fixtures to find them; with no gravity, no rotation and no sleep it waits where it is put,
    // and FinishStep moves it along.
    if (body.type == eBodyType::KINEMATIC) {
        b2BodyDef probe;
        probe.type = b2_dynamicBody;
        probe.position = definition.position;
        probe.angle = definition.angle;
        probe.gravityScale = 0.0F;
        probe.fixedRotation = true;
        probe.allowSleep = false;
        probe.enabled = body.simulatedValue;
        probe.userData.pointer = reinterpret_cast<uintptr_t>(&body);
        body.probeBody = simulation.CreateBody(&probe);
    }
    // The starting pose counts as synced, so SyncBody reacts only when code moves the Transform
    // afterwards.
    body.syncedPosition = ToVector2(definition.position);
    body.syncedAngle = definition.angle;
}

void PhysicsSystem::DestroyBody(Rigidbody2D& body) {
    if (body.simulationBody == nullptr) return;
    // Box2D frees a body's fixtures along with it, so the colliders must let go first or they
    // would keep dangling pointers.
    for (Collider2D* collider : colliders) {
        if (collider->body == &body) Detach(*collider);
    }
    world->DestroyBody(body.simulationBody);
    body.simulationBody = nullptr;
    if (body.probeBody != nullptr) {
        world->DestroyBody(body.probeBody);
        body.probeBody = nullptr;
    }
}

void PhysicsSystem::ReattachColliders(Rigidbody2D& body) {
    for (Collider2D* collider : colliders) {
        if (!IsInTree(collider->gameObject(), body.gameObject())) continue;
        // Colliders already on the right body are left alone, which keeps their contacts. This
        // includes those that belong to a nearer body further down the tree.
        if (collider->fixture != nullptr && collider->body == NearestBody(*collider)) continue;
        Detach(*collider);
        Attach(*collider);
    }
}

// Missing fixtures come first because Attach may create bodies, which the next pass then visits.
// Colliders come last, as their placement is measured against their body's Transform.
void PhysicsSystem::SyncTransforms() {
    if (!world) return;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (colliders[i]->fixture == nullptr) Attach(*colliders[i]);
    }
    for (Rigidbody2D* body : bodies) SyncBody(*body);
    for (std::size_t i = 0; i < colliders.size(); ++i) SyncCollider(*colliders[i]);
}

void PhysicsSystem::SyncBody(Rigidbody2D& body) {
    if (body.simulationBody == nullptr) return;
    const Transform& placement = body.transform();
    const Vector2 position = placement.position().XY();
    const float angle = PlanarAngle(placement.rotation());
    // An unchanged Transform means the simulation's own pose stands. Otherwise the body is set to
    // the new place without passing through what lies between, and its velocity is kept.
    if (position == body.syncedPosition && angle == body.syncedAngle) return;
    body.simulationBody->SetTransform(::ToB2(position), angle);
    if (body.probeBody != nullptr) body.probeBody->SetTransform(::ToB2(position), angle);
    body.syncedPosition = position;
    body.syncedAngle = angle;
}

void PhysicsSystem::SyncCollider(Collider2D& collider) {
    if (collider.fixture == nullptr) return;
    const Transform& placement = collider.transform();
    const Vector2 scale = placement.lossyScale().XY();
    Vector2 position = placement.position().XY();
    float angle = PlanarAngle(placement.rotation());
    if (collider.body != nullptr) {
        const Transform& bodyPlacement = collider.body->transform();
        const b2Rot bodyRotation(PlanarAngle(bodyPlacement.rotation()));
        position = ToVector2(b2MulT(bodyRotation, ::ToB2(position - bodyPlacement.position().XY())));
        angle -= bodyRotation.GetAngle();
    }
    // A fixture's shape is fixed within its body, so a new scale or a new offset from the
    // Rigidbody2D needs a new fixture. A collider on its own static body can simply have that body
    // moved, as below.
    if (scale != collider.placedScale || (collider.body != nullptr && (position != collider.placedPosition ||
                                                                       angle != collider.placedAngle))) {
        RebuildCollider(collider);
        return;
    }
    if (collider.ownBody != nullptr &&
        (position != collider.placedPosition || angle != collider.placedAngle)) {
        collider.ownBody->SetTransform(::ToB2(position), angle);
        collider.placedPosition = position;
        collider.placedAngle = angle;
    }
}

// Turns a requested move into the velocity that covers it in one step, so the body meets contacts
// on the way. From x = 1 to x = 1.5 with dt = 0.02 this is 0.5 / 0.02 = 25 units per second. The
// real velocity is set aside for FinishStep.
void PhysicsSystem::PrepareMoves(float dt) {
    for (Rigidbody2D* body : bodies) {
        b2Body* simulation = body->simulationBody;
        if (simulation == nullptr || simulation->GetType() == b2_staticBody) continue;
        if (body->moveTarget) {
            body->velocityBeforeMove = ToVector2(simulation->GetLinearVelocity());
            simulation->SetLinearVelocity(
                ::ToB2((*body->moveTarget - ToVector2(simulation->GetPosition())) / dt));
        }
        if (body->rotationTarget) {
            body->angularVelocityBeforeMove = simulation->GetAngularVelocity();
            simulation->SetAngularVelocity((*body->rotationTarget - simulation->GetAngle()) / dt);
        }
    }
}

void PhysicsSystem::FinishStep() {
    for (Rigidbody2D* body : bodies) {
        b2Body* simulation = body->simulationBody;
        if (simulation == nullptr) continue;
        if (body->moveTarget) {
            // Without this the body would fly on at the speed that was only meant to reach the
            // target.
            simulation->SetLinearVelocity(::ToB2(body->velocityBeforeMove));
            body->moveTarget.reset();
        }
        if (body->rotationTarget) {
            simulation->SetAngularVelocity(body->angularVelocityBeforeMove);
            body->rotationTarget.reset();
        }
        // Checked after the targets are cleared, so a static or disabled body does not carry an
        // old move into a later step.
        if (simulation->GetType() == b2_staticBody || !simulation->IsEnabled()) continue;
        Transform& placement = body->transform();
        const Vector2 position = ToVector2(simulation->GetPosition());
        const float angle = simulation->GetAngle();
        if (position != body->syncedPosition) {
            // Only the plane is simulated, so the Transform keeps its own z.
            placement.SetPosition(Vector3(position.x, position.y, placement.position().z));
        }
        if (angle != body->syncedAngle) placement.SetRotation(Quaternion::AngleZ(angle * kRadiansToDegrees));
        // Read back from the Transform and not taken from Box2D: the trip through degrees and a
        // quaternion may round, and SyncBody's exact comparison would take the difference for a
        // move by code.
        body->syncedPosition = placement.position().XY();
        body->syncedAngle = PlanarAngle(placement.rotation());
        if (body->probeBody != nullptr) body->probeBody->SetTransform(simulation->GetPosition(), angle);
    }
}

void PhysicsSystem::Dispatch(const Collider2D* only) {
    // A handler that destroys a collider can lead back here through ReleaseCollider. The pass
    // already running keeps control of the list, so the inner call leaves at once.
    if (dispatching) return;
    dispatching = true;
    std::vector<ContactEvent>& events = recorder.Events();
    // Behaviours may destroy objects while they hear of contacts; the contacts that ends
    // join the same pass.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (only != nullptr && events[i].first != only && events[i].second != only) continue;
        // Copied, and the loop runs by index, because handlers can add events and a growing vector
        // may move its storage.
        const ContactEvent event = events[i];
        Deliver(event);
    }
    if (only == nullptr) {
        events.clear();
    } else {
        // Events between other colliders stay for the next full pass.
        std::erase_if(events, [only](const ContactEvent& e) { return e.first == only || e.second == only; });
    }
    dispatching = false;
}
