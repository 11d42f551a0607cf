#pragma once

#include "engine/core/Behaviour.h"

class Transform;

// A volcano's projectile. Its trap activates it at each shot; it flies in its parent's space
// from the volcano to the target and, once there, goes back to the volcano and switches
// itself off until the next shot. Touching the pig in flight costs the level.
class Bullet final : public Behaviour {
public:
    // Where it flies to, in the same parent space as the projectile; set by its trap.
    Transform* target = nullptr;
    // World units per second of game time; set by its trap.
    float bulletSpeed = 0.0F;

    void Update() override;
    void OnTriggerEnter(Collider2D& other) override;
};
