/*
 * Ends the level as won when the player's collider enters the goal, after a sound and a short
 * wait. The contact only starts EndWithDelay, which looks up the scene's GameplayManager once the
 * wait is over and reports to it.
 */
#include "game/maze/EndPoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/GameplayManager.h"
#include "game/services/SoundManager.h"

void EndPoint::OnCreate() {
    spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    animator = gameObject().GetComponent<Animator>();
    Invoke(&EndPoint::PopIn, kPopInDelay);
}

void EndPoint::PopIn() {
    if (animator != nullptr) animator->SetTrigger("Animate");
    SoundManager::Get().PlayEnemyPopInSound();
}

void EndPoint::OnTriggerEnter(Collider2D& other) {
    // Other colliders, such as a wandering enemy's, must not finish the level.
    if (!other.gameObject().CompareTag("Player")) return;
    SoundManager::Get().PlayEndReachSound();
    StartRoutine(EndWithDelay());
}

Routine EndPoint::EndWithDelay() {
    co_await NextFrame();
    co_await WaitSeconds(kEndDelay);
    if (auto* manager = GameObject::FindObjectOfType<GameplayManager>()) manager->GameOver(true);
}
