/*
 * Builds the loading panel as a small tree: a full-screen board, the pig picture and the text
 * line, with the PanelLoading component on the root. Register hands Build to Resources under
 * kPath, so it has to run before that path is loaded.
 */
#include "game/templates/PanelLoadingTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/PanelLoading.h"

namespace {
// Both anchors get the same point, so the child does not stretch with its parent: size is its full
// size, and position is its offset from that point.
RectTransform& AddChild(const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    RectTransform& frame = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    return frame;
}
}  // namespace

GameObject& PanelLoadingTemplate::Build(GameObject* parent) {
    GameObject& panel = GameObject::Create("PanelLoading", parent);
    panel.AddComponent<RectTransform>().StretchToParent();
    // The board takes the taps, so nothing under it reacts while the next scene is coming.
    panel.AddComponent<Image>().color = Color::FromBytes(120, 196, 236);

    RectTransform& pig = AddChild("Pig", panel, {0.5F, 0.5F}, {0.0F, 120.0F}, {420.0F, 420.0F});
    Image& pigImage = pig.gameObject().AddComponent<Image>();
    pigImage.sprite = "Players/PigIdle";
    pigImage.preserveAspect = true;
    // The board behind takes the taps, so the picture is left out of hit testing.
    pigImage.raycastTarget = false;

    RectTransform& line = AddChild("LoadingText", panel, {0.5F, 0.5F}, {0.0F, -220.0F}, {900.0F, 160.0F});
    Text& text = line.gameObject().AddComponent<Text>();
    text.text = "Loading...";
    text.fontSize = 90;
    text.color = Color::FromBytes(40, 52, 110);

    panel.AddComponent<PanelLoading>();
    return panel;
}

void PanelLoadingTemplate::Register() { Resources::RegisterTemplate(kPath, &PanelLoadingTemplate::Build); }
