/*
 * Drives a volcano from two countdowns that Update lowers by the frame's time: one to the next
 * shot, one to removal. The shot countdown also picks between smoke and eruption. A shot switches
 * on the same projectile object each time, set up once in OnCreate.
 */
#include "game/maze/Trap.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/maze/Bullet.h"
#include "game/services/SoundManager.h"

void Trap::OnCreate() {
    // Starting from a full delay keeps the volcano from firing on its first frame.
    bulletDelayTimer = bulletDelay;
    if (bullet != nullptr) {
        bullet->bulletSpeed = bulletSpeed;
        bullet->target = target;
    }
    vulcanAnimator = gameObject().GetComponent<Animator>();
    if (vulcanParticles != nullptr) vulcanParticles->Play();
}

void Trap::Update() {
    const float dt = Time::DeltaTime();
    timerToDestroy -= dt;
    bulletDelayTimer -= dt;
    // Removal waits for the end of the frame, so a shot due in the same frame still goes.
    if (timerToDestroy <= 0.0F) GameObject::Destroy(gameObject());
    // With a delay of 5 and a lead of 4, smoke runs while the timer falls from 5 to 4. This is
    // worked out before the timer is reset, so the frame of the shot still counts as erupting.
    const bool erupting = bulletDelayTimer < kEruptionLead;
    if (vulcanAnimator != nullptr) vulcanAnimator->SetBool("Animate", erupting);
    if (vulcanParticles != nullptr) {
        if (erupting && vulcanParticles->IsPlaying()) vulcanParticles->Stop();
        if (!erupting && !vulcanParticles->IsPlaying()) vulcanParticles->Play();
    }
    if (bulletDelayTimer > 0.0F) return;
    // The overshoot is dropped, not carried over: a timer at -0.01 restarts at the full delay.
    bulletDelayTimer = bulletDelay;
    PlayShotSound();
    if (bullet != nullptr) bullet->gameObject().SetActive(true);
}

void Trap::PlayShotSound() const {
    SoundManager& sounds = SoundManager::Get();
    switch (volcanoType) {
        case VolcanoType::slow:
            sounds.PlayVoclanoBullet1();
            break;
        case VolcanoType::normal:
            sounds.PlayVoclanoBullet2();
            break;
        case VolcanoType::fast:
            sounds.PlayVoclanoBullet3();
            break;
    }
}
