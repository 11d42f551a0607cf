/*
 * Moves one enemy up the road and handles its single lane change and its removal. FixedUpdate
 * drives it forward while ChangeLane, started in OnStart, tweens only its x, so the two motions
 * combine. Leaving the view starts a removal routine, and coming back stops it through the handle
 * in destroyRoutine.
 */
#include "game/minigames/racing/Game1RacingEnemyController.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/minigames/racing/Game1RacingSoundManager.h"

void Game1RacingEnemyController::OnCreate() {
    const GameObject* lane = gameObject().parent();
    // The lane is known only by the parent's name, so the enemy must be created under its lane
    // object. Without a parent the name is empty and no lane change happens.
    currentLane = lane != nullptr ? lane->name() : std::string();
    targetX = transform().position().x;
}

void Game1RacingEnemyController::OnStart() { StartRoutine(ChangeLane()); }

Routine Game1RacingEnemyController::ChangeLane() {
    co_await WaitSeconds(Random::Range(kLaneChangeMinDelay, kLaneChangeMaxDelay));
    // Read after the wait, so the flag can still be set once the enemy has started.
    if (!canMoveSideways) co_return;
    if (currentLane == kLeftLane || currentLane == kRightLane) {
        targetX = kMiddleLaneX;
    } else if (currentLane == kMiddleLane) {
        // 51 in 100 go left.
        targetX = Random::Range(0, 100) <= 50 ? -kSideLaneX : kSideLaneX;
    } else {
        co_return;
    }
    // Set together with targetX's new value, and never cleared: IsChangingLane stays true after
    // the move is over.
    laneChangeStarted = true;
    Tween::MoveX(transform(), targetX, kLaneChangeSeconds).SetEase(eEase::OUT_QUART);
    if (gameObject().name().find(kCoyoteName) != std::string::npos) {
        Game1RacingSoundManager::Get().PlayCoyotteSwitchLaneSound();
    } else {
        Game1RacingSoundManager::Get().PlayDragonSwitchLaneSound();
    }
}

void Game1RacingEnemyController::FixedUpdate() {
    transform().Translate(transform().up() * (speed * Time::DeltaTime()));
}

void Game1RacingEnemyController::OnBecameInvisible() { destroyRoutine = StartRoutine(DestroyRoutine()); }

void Game1RacingEnemyController::OnBecameVisible() {
    if (destroyRoutine.IsValid()) StopRoutine(destroyRoutine);
    // The handle is cleared so that a later return to view does not stop a routine that is already
    // stopped.
    destroyRoutine = {};
}

Routine Game1RacingEnemyController::DestroyRoutine() {
    co_await WaitSeconds(kRemovalDelaySeconds);
    GameObject::Destroy(gameObject());
}
