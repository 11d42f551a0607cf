#pragma once

#include "engine/core/Behaviour.h"
#include "game/mazerules/LevelData.h"

class Animator;
class Bullet;
class ParticleSystem;
class Transform;

// A volcano of a maze level. Every bulletDelay seconds of game time it fires its one
// projectile towards its target; it smokes for the first second after a shot and erupts
// (the animator's "Animate") in the four seconds before the next. After timerToDestroy
// seconds it removes itself.
class Trap final : public Behaviour {
public:
    // Smoke before this many seconds to the next shot, eruption after.
    static constexpr float kEruptionLead = 4.0F;

    Bullet* bullet = nullptr;
    ParticleSystem* vulcanParticles = nullptr;
    // Handed to the projectile on creation.
    float bulletSpeed = 0.0F;
    float bulletDelay = 5.0F;
    float timerToDestroy = 20.0F;
    VolcanoType volcanoType = VolcanoType::slow;
    // Handed to the projectile on creation; in the projectile's parent space.
    Transform* target = nullptr;
    // Seconds of game time to the next shot.
    float bulletDelayTimer = 0.0F;
    // Taken from its own object on creation.
    Animator* vulcanAnimator = nullptr;

    void OnCreate() override;
    void Update() override;

private:
    void PlayShotSound() const;
};
