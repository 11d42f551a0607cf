/*
 * Holds the view ahead of the pig. OnCreate fits size and lead to the screen and places the
 * camera, then LateUpdate eases it towards a target. That target takes its x from the pig but its
 * height from yPos, which NextBlock raises to a hop's landing height, so the arc of a jump does
 * not rock the view.
 */
#include "game/minigames/jump/Game4JumpCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>

Game4JumpCameraController::Fit Game4JumpCameraController::FitToAspect(float aspect, float sceneSize,
                                                                      float sceneXOffset) {
    if (aspect > kSlimBelow && aspect < kNarrowBelow) {
        // At aspect 0.6 a lead of 3 becomes 3 - 2 x 0.4 = 2.2.
        return {kNarrowSize, sceneXOffset - 2.0F * (1.0F - aspect)};
    }
    if (aspect < kSlimBelow) {
        // Slimmer than 1:2, the view keeps a 1:2 screen's width and lead, and grows taller
        // instead: narrower, it would cut off the course ahead at the right edge.
        const float slim = std::max(aspect, kSlimmestView);
        // At aspect 0.45, slim is 0.5: the size grows from 6 to about 6.67 and a lead of 3 becomes
        // 1.5.
        return {kNarrowSize * slim / aspect, sceneXOffset - (2.0F * (1.0F - slim) + slim)};
    }
    // 3:4 and wider, and exactly kSlimBelow, keep the scene's view.
    return {sceneSize, sceneXOffset};
}

void Game4JumpCameraController::OnCreate() {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (camera != nullptr) {
        // The scene's values are read and then overwritten, so fitting a second time would shorten
        // the lead again.
        const Fit fit = FitToAspect(camera->aspect(), camera->orthographicSize, xOffset);
        camera->orthographicSize = fit.orthographicSize;
        xOffset = fit.xOffset;
    } else {
        Log::Error("Game4JumpCameraController has no camera");
    }
    if (player == nullptr) {
        Log::Error("Game4JumpCameraController player not found");
        return;
    }
    const Vector3 pig = player->position();
    const float z = transform().position().z;
    transform().SetPosition({pig.x + xOffset, pig.y + yOffset, z});
    yPos = pig.y;
}

void Game4JumpCameraController::LateUpdate() {
    if (!following || player == nullptr) return;
    // The clamp stops a long frame from overshooting: at speed 5, 0.25 s would give 1.25.
    const float t = std::clamp(Time::DeltaTime() * cameraSpeed, 0.0F, 1.0F);
    const Vector3 here = transform().position();
    const Vector3 target{player->position().x + xOffset, yPos + yOffset, here.z};
    transform().SetPosition(Vector3::Lerp(here, target, t));
}

void Game4JumpCameraController::NextBlock(float yValue) {
    // Two climbs at once would both add to yPos and double its speed.
    if (RoutineScheduler::IsRunning(blockRoutine)) StopRoutine(blockRoutine);
    blockRoutine = StartRoutine(NextBlockRoutine(yValue));
}

void Game4JumpCameraController::StopFollowing() { following = false; }

void Game4JumpCameraController::ContinueFollowing() { following = true; }

Routine Game4JumpCameraController::NextBlockRoutine(float yValue) {
    while (yPos < yValue) {
        yPos += Time::DeltaTime() * cameraSpeed;
        co_await NextFrame();
    }
}
