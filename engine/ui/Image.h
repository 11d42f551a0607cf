#pragma once

#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

enum class eImageType { SIMPLE, FILLED };
enum class eFillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };

// A picture (or, without one, a plain colour) filling its rectangle. A filled image shows
// only fillAmount of itself: from the left (fillOrigin 0) or right (1) when horizontal, from
// the bottom (0) or top (1) when vertical, and as a clock hand sweeping from the bottom (0),
// right (1), top (2) or left (3) when radial.
class Image final : public Graphic {
public:
    // Path under content/sprites; empty draws the colour alone.
    std::string sprite;
    eImageType type = eImageType::SIMPLE;
    eFillMethod fillMethod = eFillMethod::HORIZONTAL;
    int fillOrigin = 0;
    float fillAmount = 1.0F;
    bool fillClockwise = true;
    // Keeps the picture's proportions inside the rectangle, centred.
    bool preserveAspect = false;

    void DrawUi(float groupAlpha) override;
    // Asks for the picture at the size it would be drawn, ahead of its first draw.
    void PreparePicture() const;

private:
    // Where the picture lands on the screen, fitted to its own shape if asked.
    Quad PictureQuad(const std::optional<Vector2>& natural) const;
};
