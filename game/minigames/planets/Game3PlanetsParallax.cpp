#include "game/minigames/planets/Game3PlanetsParallax.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/WorldBuilder.h"

void Game3PlanetsParallax::OnCreate() {
    if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        // The tiles overlap a little, so they stand a little less than their size apart.
        const Vector2 step = WorldBuilder::TileStep(sprite->WorldBounds().size());
        width = step.x;
        height = step.y;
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
