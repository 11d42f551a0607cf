/*
 * Draws the demonstration adverts on a canvas of its own: coloured strips along the top edge and
 * one full-screen card. The card is built once and then switched on and off, while strips are
 * added and removed by number. DemoPrimaryAdNetwork is held by plain pointer and is told when the
 * overlay is destroyed.
 */
#include "game/services/DemoAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/DemoPrimaryAdNetwork.h"

#include <string>

namespace {
// Above the game's canvases and the loading panel, as a network's advert is.
constexpr int kOverlaySortingOrder = 1000;

// The name doubles as the key: Banner finds a strip again by building the same text from its
// number.
std::string BannerName(int id) { return "DemoBanner" + std::to_string(id); }

RectTransform& AddFrame(const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    RectTransform& frame = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    return frame;
}

Text& AddText(GameObject& object, const char* line, int size, Color color) {
    Text& text = object.AddComponent<Text>();
    text.text = line;
    text.fontSize = size;
    text.color = color;
    return text;
}

// The title, picture, note and close button are children of the card, so one SetActive call shows
// or hides them together.
void BuildCard(GameObject& root) {
    GameObject& card = GameObject::Create("DemoAdCard", &root);
    card.AddComponent<RectTransform>().StretchToParent();
    card.AddComponent<Image>().color = Color::FromBytes(255, 236, 170);

    RectTransform& title = AddFrame("Title", card, {0.5F, 0.5F}, {0.0F, 520.0F}, {1000.0F, 200.0F});
    AddText(title.gameObject(), "Advert", 130, Color::FromBytes(190, 70, 40));
    RectTransform& pig = AddFrame("Pig", card, {0.5F, 0.5F}, {0.0F, 40.0F}, {600.0F, 600.0F});
    Image& pigImage = pig.gameObject().AddComponent<Image>();
    pigImage.sprite = "Players/PigIdle";
    pigImage.preserveAspect = true;
    // The picture takes no pointer input.
    pigImage.raycastTarget = false;
    RectTransform& note = AddFrame("Note", card, {0.5F, 0.5F}, {0.0F, -430.0F}, {960.0F, 260.0F});
    AddText(note.gameObject(), "A demonstration of where a full-screen advert shows", 60,
            Color::FromBytes(70, 60, 50));

    RectTransform& close = AddFrame("buttonClose", card, {1.0F, 1.0F}, {-140.0F, -140.0F}, {180.0F, 180.0F});
    close.gameObject().AddComponent<Image>().sprite = "UI/ButtonClose";
    // The close button is a child of the card, so the card still exists whenever the button can be
    // pressed.
    GameObject* cardObject = &card;
    close.gameObject().AddComponent<Button>().onClick.AddListener(
        [cardObject] { cardObject->SetActive(false); });
    // The card starts hidden and waits for ShowCard.
    card.SetActive(false);
}
}  // namespace

DemoAdOverlay& DemoAdOverlay::Create(DemoPrimaryAdNetwork& network) {
    World::ConstructionScope scope;
    GameObject& root = GameObject::Create("DemoAdOverlay");
    root.AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;
    BuildCard(root);
    DemoAdOverlay& overlay = root.AddComponent<DemoAdOverlay>();
    // The overlay does not own the network. The pointer serves only to report the overlay's end in
    // OnDestroy.
    overlay.network = &network;
    // Keeps the overlay, with its strips and card, when another scene loads.
    GameObject::DontDestroyOnLoad(root);
    return overlay;
}

void DemoAdOverlay::AddBanner(int id, float heightInPixels) {
    // A number already in use keeps its strip, and the new height is ignored.
    if (Banner(id) != nullptr) return;
    const float scale = gameObject().GetComponent<Canvas>()->ScaleFactor();
    GameObject& strip = GameObject::Create(BannerName(id), &gameObject());
    RectTransform& frame = strip.AddComponent<RectTransform>();
    // The anchors span the top edge, so a width of 0 in sizeDelta means the full canvas width.
    // Vertically they coincide, so there sizeDelta is the whole height. The pivot at the top makes
    // the strip hang down from the edge.
    frame.anchorMin = {0.0F, 1.0F};
    frame.anchorMax = {1.0F, 1.0F};
    frame.pivot = {0.5F, 1.0F};
    // The height arrives in pixels and is divided by the canvas scale: 150 pixels at a scale of
    // 1.5 give 100 units.
    frame.sizeDelta = {0.0F, heightInPixels / scale};
    frame.SetAnchoredPosition({0.0F, 0.0F});
    strip.AddComponent<Image>().color = Color::FromBytes(60, 150, 90);
    RectTransform& label =
        AddFrame("Label", strip, {0.5F, 0.5F}, {0.0F, 0.0F}, {1000.0F, heightInPixels / scale});
    AddText(label.gameObject(), "Demo banner advert", 54, Color::White());
    // The card stays the last child, drawn over the strips.
    if (GameObject* card = Card()) card->SetSiblingIndex(gameObject().childCount() - 1);
}

void DemoAdOverlay::SetBannerVisible(int id, bool visible) {
    // A number without a strip is ignored, here and in RemoveBanner.
    if (GameObject* strip = Banner(id)) strip->SetActive(visible);
}

void DemoAdOverlay::RemoveBanner(int id) {
    if (GameObject* strip = Banner(id)) GameObject::Destroy(*strip);
}

void DemoAdOverlay::ShowCard() {
    GameObject* card = Card();
    if (card == nullptr) return;
    card->SetActive(true);
    // Calling this while the card is open restarts its time. The unscaled clock matches the one
    // that Update compares with.
    cardClosesAt = Time::UnscaledNow() + kCardSeconds;
}

bool DemoAdOverlay::IsCardShowing() const {
    const GameObject* card = Card();
    return card != nullptr && card->activeSelf();
}

// A card closed by its button is already inactive, so the old closing time has no effect until
// ShowCard sets a new one.
void DemoAdOverlay::Update() {
    // Real time: an advert closes on its own clock, paused game or not.
    if (IsCardShowing() && Time::UnscaledNow() >= cardClosesAt) Card()->SetActive(false);
}

void DemoAdOverlay::OnDestroy() {
    if (network != nullptr) network->OverlayGone();
}

GameObject* DemoAdOverlay::Banner(int id) const {
    GameObject* strip = gameObject().FindChild(BannerName(id));
    // A strip marked as destroyed can still be found under the overlay. It counts as absent, so
    // nothing is changed on it.
    return strip != nullptr && !strip->IsDestroyed() ? strip : nullptr;
}

GameObject* DemoAdOverlay::Card() const { return gameObject().FindChild("DemoAdCard"); }
