/*
 * Turns the pig's progress into the look of the sky. Each frame LateUpdate reads the climb
 * fraction, keeps the highest value so far, sizes and fades the sky layers by it, and has Place
 * set the sun and the moon where SunAt and MoonAt put them.
 */
#include "game/minigames/jump/Game4JumpSky.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"

#include <algorithm>

namespace {
// The sky pictures are 1080 × 1920.
constexpr float kPictureAspect = 1080.0F / 1920.0F;
// High in the view but clear of the heads-up display, also when a banner pushes it down; on
// opposite sides.
constexpr float kSunX = 0.45F;
constexpr float kMoonX = -0.45F;
constexpr float kHighY = 0.3F;
// How far the sun sinks while it fades, and the moon rises while it shows.
constexpr float kTravelY = 0.5F;
}  // namespace

// Without a controller or a pig the climb counts as 0, the day sky.
float Game4JumpSky::ClimbFraction() const {
    if (controller == nullptr || controller->player == nullptr) return 0.0F;
    return controller->ProgressAt(controller->player->position());
}

// At 0.25 the setting is 0.5, which gives y = 0.3 - 0.25 = 0.05 and half alpha. From 0.5 on the
// sun is gone.
Game4JumpSky::Light Game4JumpSky::SunAt(float climbed) {
    const float setting = std::clamp(2.0F * climbed, 0.0F, 1.0F);
    return {kSunX, kHighY - kTravelY * setting, 1.0F - setting};
}

// Mirrors SunAt over the second half: hidden up to 0.5, half shown at 0.75.
Game4JumpSky::Light Game4JumpSky::MoonAt(float climbed) {
    const float rising = std::clamp(2.0F * climbed - 1.0F, 0.0F, 1.0F);
    return {kMoonX, kHighY - kTravelY * (1.0F - rising), rising};
}

void Game4JumpSky::OnCreate() { camera = gameObject().GetComponent<Camera>(); }

void Game4JumpSky::LateUpdate() {
    if (camera == nullptr) return;
    const float viewHeight = 2.0F * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    // Takes the larger width so that the picture, keeping its aspect, covers the view both ways.
    const float width = std::max(viewWidth, viewHeight * kPictureAspect);
    const Vector2 cover{width, width / kPictureAspect};
    highestClimb = std::max(highestClimb, ClimbFraction());
    const float climbed = highestClimb;
    // The check for an empty list keeps the unsigned size() - 1 from wrapping. With three layers a
    // climb of 0.75 gives 1.5: layer 1 is opaque and layer 2 half faded in.
    const float fraction = climbed * static_cast<float>(layers.empty() ? 0 : layers.size() - 1);
    for (std::size_t index = 0; index < layers.size(); ++index) {
        SpriteRenderer* layer = layers[index];
        if (layer == nullptr) continue;
        layer->size = cover;
        layer->color.a = index == 0 ? 1.0F : std::clamp(fraction - static_cast<float>(index - 1), 0.0F, 1.0F);
    }
    Place(sun, SunAt(climbed), viewWidth * 0.5F, viewHeight * 0.5F);
    Place(moon, MoonAt(climbed), viewWidth * 0.5F, viewHeight * 0.5F);
}

// Keeps the local z, so the depth behind the course stays.
void Game4JumpSky::Place(SpriteRenderer* renderer, Light light, float halfWidth, float halfHeight) {
    if (renderer == nullptr) return;
    Transform& place = renderer->transform();
    place.SetLocalPosition({light.x * halfWidth, light.y * halfHeight, place.localPosition().z});
    renderer->color.a = light.alpha;
}
