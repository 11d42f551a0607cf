#include "game/minigames/planets/Game3PlanetsParallax.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void Game3PlanetsParallax::OnCreate() {
    if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        const Vector2 size = sprite->WorldBounds().size();
        width = size.x;
        height = size.y;
    }
}

void Game3PlanetsParallax::LateUpdate() {
    if (target == nullptr || width <= 0.0F || height <= 0.0F) return;
    const Vector3 followed = target->position();
    Vector3 own = transform().position();
    // Several widths at once only after a long jump of the camera; each step is one leapfrog.
    while (followed.x > own.x + width) own.x += 2.0F * width;
    while (followed.y > own.y + height) own.y += 2.0F * height;
    transform().SetPosition(own);
}
