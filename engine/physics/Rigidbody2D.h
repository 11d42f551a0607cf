#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <optional>

class b2Body;

enum class eBodyType { DYNAMIC, KINEMATIC, STATIC };

enum class eForceMode { FORCE, IMPULSE };

// A body of the 2D simulation; the colliders on its object and children move with it.
//   DYNAMIC    moved by forces, contacts and gravity (times gravityScale). A dynamic body
//              never sleeps, so one that code moves through its Transform still meets
//              triggers and static colliders: give such pieces gravityScale 0.
//   KINEMATIC  moved only by velocity or MovePosition; pushes dynamic bodies without being
//              pushed, and still reports trigger contacts with static colliders.
//   STATIC     never moves.
// After each physics step the body's placement is written to its Transform; a Transform
// moved by code carries the body with it at the next step.
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    eBodyType bodyType() const { return type; }
    void SetBodyType(eBodyType bodyType);
    float mass() const { return massValue; }
    void SetMass(float mass);
    float linearDrag() const { return linearDragValue; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScaleValue; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotationValue; }
    void SetFreezeRotation(bool freeze);
    // A continuous body is swept against every other body between two steps, moving ones
    // too, so that nothing fast jumps past it (a puck struck by a flicked paddle). Without
    // it, only static and kinematic colliders are swept against.
    bool continuousCollision() const { return continuousCollisionValue; }
    void SetContinuousCollision(bool continuous);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, eForceMode mode = eForceMode::FORCE);

    Vector2 position() const;
    // Degrees about the screen axis.
    float rotation() const;
    // Moves the body to the point during the next physics step, taking part in that step's
    // contacts (a kinematic paddle moved this way pushes the puck).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // A body out of the simulation neither moves nor collides, and leaves ray casts.
    bool simulated() const { return simulatedValue; }
    void SetSimulated(bool simulated);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    eBodyType type = eBodyType::DYNAMIC;
    float massValue = 1.0F;
    float linearDragValue = 0.0F;
    float angularDragValue = 0.05F;
    float gravityScaleValue = 1.0F;
    bool freezeRotationValue = false;
    bool continuousCollisionValue = false;
    bool simulatedValue = true;
    // Values set while no simulation body exists yet.
    Vector2 pendingVelocity;
    float pendingAngularVelocity = 0.0F;

    // Simulation state, kept by PhysicsSystem.
    b2Body* simulationBody = nullptr;
    b2Body* probeBody = nullptr;
    std::optional<Vector2> moveTarget;
    std::optional<float> rotationTarget;
    Vector2 velocityBeforeMove;
    float angularVelocityBeforeMove = 0.0F;
    // The Transform's placement as the last step left it, to notice moves by code.
    Vector2 syncedPosition;
    float syncedAngle = 0.0F;
    bool registered = false;
};
