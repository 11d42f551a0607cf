/*
 * Glides the camera to a resting place beside a planet, with a sideways offset that depends on the
 * aspect ratio.
 */
#include "game/minigames/planets/Game3PlanetsCamera.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {
float OffsetAspect(float cameraAspect) {
    return cameraAspect > Game3PlanetsCamera::kWidestAspect ? 1.0F : cameraAspect;
}
}  // namespace

void Game3PlanetsCamera::OnCreate() {
    const Camera* camera = gameObject().GetComponent<Camera>();
    aspect = OffsetAspect(camera != nullptr ? camera->aspect() : 1.0F);
}

Vector3 Game3PlanetsCamera::RestingPosition(Vector3 planet, float cameraAspect) {
    return {planet.x + 2.0F * OffsetAspect(cameraAspect), planet.y + 3.0F, kDepth};
}

void Game3PlanetsCamera::SnapToPlanet(GameObject& tar) {
    target = &tar;
    // The stored aspect has already been through OffsetAspect. Passing it through again changes
    // nothing: 0.5 stays 0.5 and 1.0 stays 1.0.
    Tween::Move(transform(), RestingPosition(tar.transform().position(), aspect), kGlideSeconds)
        .SetEase(eEase::OUT_EXPO);
}
