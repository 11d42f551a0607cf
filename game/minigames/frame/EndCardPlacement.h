#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

#include <vector>

class Graphic;
class RectTransform;

// Keeps a minigame's end card clear of the heads-up display. Where the card, resting in the
// middle, would cover the hearts or the progress bar (a banner pushes them down, and a short
// screen leaves little room), it moves to the middle of the band below them, or as far down
// as the screen's bottom allows; it never grows or shrinks, since its animator owns its scale.
class EndCardPlacement final : public Behaviour {
public:
    // Canvas units kept free between the heads-up display and the card, and below the card.
    static constexpr float kGapBelowHud = 12.0F;
    static constexpr float kBottomMargin = 8.0F;

    // The anchored position the card takes when nothing is in its way.
    Vector2 restingPosition;

    // The centre height, in canvas units from the screen's middle, for a card of that height
    // between a heads-up display whose lowest edge is at hudBottom and the screen's bottom edge.
    static float PlacedY(float restingY, float cardHeight, float hudBottom, float screenBottom);

    void OnEnable() override;
    void LateUpdate() override;

private:
    RectTransform* card = nullptr;
    std::vector<Graphic*> hudGraphics;
};
