/*
 * Fits the view to the screen once, in OnCreate, then moves the camera towards the racer in each
 * FixedUpdate until following is cleared.
 */
#include "game/minigames/racing/Game1RacingCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"

#include <algorithm>

float Game1RacingCameraController::OrthographicSizeFor(float aspectRatio, float sceneSize) {
    if (aspectRatio > 0.56F && aspectRatio < 0.74F) return 6.5F;
    // Narrower screens get a taller view: an aspect of 0.5 gives 8 - 0.75 = 7.25.
    if (aspectRatio > 0.43F && aspectRatio <= 0.56F) return 8.0F - 1.5F * aspectRatio;
    if (aspectRatio <= 0.43F) return 8.0F;
    return sceneSize;
}

// The racer's speed is copied once, so later changes to it do not reach the camera. Without a
// racer controller it stays 0 and the camera does not move.
void Game1RacingCameraController::OnCreate() {
    if (target != nullptr) {
        if (const auto* racer = target->gameObject().GetComponent<Game1RacingPlayerController>())
            speed = racer->speed;
    }
    thisCam = gameObject().GetComponent<Camera>();
    if (thisCam == nullptr) return;
    aspect = thisCam->aspect();
    thisCam->orthographicSize = OrthographicSizeFor(aspect, thisCam->orthographicSize);
}

void Game1RacingCameraController::FixedUpdate() {
    if (!following || target == nullptr) return;
    // Capping the share at 1 keeps a long step from overshooting the goal.
    const float t = std::clamp(Time::DeltaTime() * speed, 0.0F, 1.0F);
    const Vector3 goal{0.0F, target->position().y + kLookAhead, kDepth};
    transform().SetPosition(Vector3::Lerp(transform().position(), goal, t));
}
