#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <string>

// Draws a picture centred on its object. Its size in world units is the picture's own
// size divided by pixelsPerUnit, unless an explicit size is set.
class SpriteRenderer final : public Renderer {
public:
    // Path under content/sprites without the extension ("Players/PigIdle"); empty draws nothing.
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100.0F;
    // Explicit size in world units; zero on both axes uses the picture's own size.
    Vector2 size;
    // Below 1 only this share of the picture shows, swept clockwise from its top like a clock
    // hand (mirrored with the picture): a countdown ring in the world.
    float fillAmount = 1.0F;

    // The drawn size in the object's own units.
    Vector2 LocalSize() const;
    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;
    void PreparePictures(const Camera& camera) const override;
};
