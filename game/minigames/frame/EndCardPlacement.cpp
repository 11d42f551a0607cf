#include "game/minigames/frame/EndCardPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

float EndCardPlacement::PlacedY(float restingY, float cardHeight, float hudBottom, float screenBottom) {
    const float half = cardHeight * 0.5F;
    const float highest = hudBottom - kGapBelowHud - half;
    if (restingY <= highest) return restingY;
    // In the middle of the band below the display; where the band is too short for the card,
    // its bottom stays on the screen.
    const float lowest = screenBottom + kBottomMargin + half;
    const float middle = (hudBottom - kGapBelowHud + screenBottom + kBottomMargin) * 0.5F;
    return std::max(std::min(middle, highest), lowest);
}

void EndCardPlacement::OnEnable() {
    card = gameObject().GetComponent<RectTransform>();
    hudGraphics.clear();
    // The display's pieces are made with the scene; looked up once a showing, not each frame.
    if (GameObject* hud = GameObject::FindWithTag("TopHUD"))
        hudGraphics = hud->GetComponentsInChildren<Graphic>();
}

void EndCardPlacement::LateUpdate() {
    const Canvas* canvas = card != nullptr ? card->canvas() : nullptr;
    if (canvas == nullptr) return;
    const float scale = canvas->ScaleFactor();
    const float screenHalf = static_cast<float>(Screen::Height()) * 0.5F;
    float hudBottom = screenHalf;
    for (Graphic* graphic : hudGraphics) {
        if (!graphic->IsActiveAndEnabled() || graphic->rectTransform() == nullptr) continue;
        hudBottom = std::min(hudBottom, graphic->rectTransform()->ScreenRect().y - screenHalf);
    }
    const float y = PlacedY(restingPosition.y, card->sizeDelta.y, hudBottom / scale, -screenHalf / scale);
    if (card->anchoredPosition() != Vector2(restingPosition.x, y))
        card->SetAnchoredPosition({restingPosition.x, y});
}
