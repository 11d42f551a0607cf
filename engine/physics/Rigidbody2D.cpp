/*
 * Holds the settings of a body and passes them on to its Box2D counterpart, which PhysicsSystem
 * creates and destroys. Setters store the value and change the live body if there is one; without
 * one, the stored value is used when the body is next created. Velocity and placement are read
 * from the live body, or else from the pending values or the Transform. Angles are degrees for
 * callers and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_body.h>

#include <numbers>

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0F;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // PhysicsSystem's list holds plain pointers, so a body still known there must be taken out
    // before its memory goes.
    if (registered || simulationBody != nullptr) PhysicsSystem::Instance().RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(eBodyType bodyType) {
    // A rebuild destroys and recreates the body with its fixtures, so it is spared when nothing
    // changes.
    if (type == bodyType) return;
    type = bodyType;
    PhysicsSystem::Instance().RebuildBody(*this);
}

void Rigidbody2D::SetMass(float mass) {
    massValue = mass;
    PhysicsSystem::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDragValue = drag;
    if (simulationBody != nullptr) simulationBody->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDragValue = drag;
    if (simulationBody != nullptr) simulationBody->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScaleValue = scale;
    if (simulationBody != nullptr) simulationBody->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotationValue = freeze;
    if (simulationBody == nullptr) return;
    simulationBody->SetFixedRotation(freeze);
    // Box2D recomputes the mass from the fixtures when fixed rotation changes, so the component's
    // mass has to be applied again.
    PhysicsSystem::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetContinuousCollision(bool continuous) {
    continuousCollisionValue = continuous;
    if (simulationBody != nullptr) simulationBody->SetBullet(continuous);
}

Vector2 Rigidbody2D::velocity() const {
    return simulationBody != nullptr ? ToVector2(simulationBody->GetLinearVelocity()) : pendingVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    pendingVelocity = velocity;
    if (simulationBody != nullptr) simulationBody->SetLinearVelocity(ToB2(velocity));
    // A velocity set by code during a move is the one the body keeps after it.
    if (moveTarget) velocityBeforeMove = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return simulationBody != nullptr ? simulationBody->GetAngularVelocity() / kDegreesToRadians
                                     : pendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngularVelocity = degreesPerSecond;
    if (simulationBody != nullptr) simulationBody->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

// An impulse changes the velocity at once, so (6, 0) on mass 2 adds 3 along x; a force acts over
// the next step. Without a live body the call is dropped, not stored.
void Rigidbody2D::AddForce(Vector2 force, eForceMode mode) {
    if (simulationBody == nullptr) return;
    if (mode == eForceMode::IMPULSE) {
        simulationBody->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        simulationBody->ApplyForceToCenter(ToB2(force), true);
    }
}

Vector2 Rigidbody2D::position() const {
    return simulationBody != nullptr ? ToVector2(simulationBody->GetPosition()) : transform().position().XY();
}

float Rigidbody2D::rotation() const {
    const float radians =
        simulationBody != nullptr ? simulationBody->GetAngle() : PlanarAngle(transform().rotation());
    return radians / kDegreesToRadians;
}

// Only notes the target: the next step turns it into a velocity, and a later call before then
// replaces it.
void Rigidbody2D::MovePosition(Vector2 position) { moveTarget = position; }

void Rigidbody2D::MoveRotation(float degrees) { rotationTarget = degrees * kDegreesToRadians; }

void Rigidbody2D::SetSimulated(bool simulated) {
    simulatedValue = simulated;
    if (simulationBody != nullptr) simulationBody->SetEnabled(simulated);
    if (probeBody != nullptr) probeBody->SetEnabled(simulated);
}

void Rigidbody2D::OnEnable() { PhysicsSystem::Instance().AddBody(*this); }

void Rigidbody2D::OnDisable() { PhysicsSystem::Instance().RemoveBody(*this); }

// After an OnDisable this finds nothing left to remove.
void Rigidbody2D::OnDestroy() { PhysicsSystem::Instance().RemoveBody(*this); }
