#include "game/minigames/jump/Game4JumpSky.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"

#include <algorithm>

namespace {
// The sky pictures are 1080 × 1920.
constexpr float kPictureAspect = 1080.0F / 1920.0F;
}  // namespace

float Game4JumpSky::ClimbFraction() const {
    if (controller == nullptr || controller->player == nullptr) return 0.0F;
    return controller->ProgressAt(controller->player->position());
}

void Game4JumpSky::OnCreate() { camera = gameObject().GetComponent<Camera>(); }

void Game4JumpSky::LateUpdate() {
    if (camera == nullptr || layers.empty()) return;
    const float viewHeight = 2.0F * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    const float width = std::max(viewWidth, viewHeight * kPictureAspect);
    const Vector2 cover{width, width / kPictureAspect};
    const float fraction = ClimbFraction() * static_cast<float>(layers.size() - 1);
    for (std::size_t index = 0; index < layers.size(); ++index) {
        SpriteRenderer* layer = layers[index];
        if (layer == nullptr) continue;
        layer->size = cover;
        layer->color.a = index == 0 ? 1.0F : std::clamp(fraction - static_cast<float>(index - 1), 0.0F, 1.0F);
    }
}
