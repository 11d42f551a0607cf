#include "game/services/ads/DemoAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/DemoPrimaryAdNetwork.h"
#include "game/ui/UiBuilder.h"

#include <string>

namespace {
// Above the game's canvases and the loading panel, as a network's advert is.
constexpr int kOverlaySortingOrder = 1000;

std::string BannerName(int id) { return "DemoBanner" + std::to_string(id); }

Button& BuildCard(GameObject& root) {
    GameObject& card = UiBuilder::AddCover("DemoAdCard", &root, Color::FromBytes(255, 236, 170)).gameObject();
    UiBuilder::AddLabel("Title", card, _("Advert"), 130, Color::FromBytes(190, 70, 40), {0.0F, 520.0F},
                        {1000.0F, 200.0F});
    UiBuilder::AddPicture("Pig", card, "Players/PigIdle", UiBuilder::kCentre, {0.0F, 40.0F},
                          {600.0F, 600.0F});
    UiBuilder::AddLabel("Note", card, _("A demonstration of where a full-screen advert shows"), 60,
                        Color::FromBytes(70, 60, 50), {0.0F, -430.0F}, {960.0F, 260.0F});
    Button& close = UiBuilder::AddButton("buttonClose", card, "UI/ButtonClose", {1.0F, 1.0F},
                                         {-140.0F, -140.0F}, {180.0F, 180.0F});
    card.SetActive(false);
    return close;
}
}  // namespace

DemoAdOverlay& DemoAdOverlay::Create(DemoPrimaryAdNetwork& network) {
    World::ConstructionScope scope;
    GameObject& root = GameObject::Create("DemoAdOverlay");
    root.AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;
    Button& close = BuildCard(root);
    DemoAdOverlay& overlay = root.AddComponent<DemoAdOverlay>();
    close.onClick.AddListener([&overlay] { overlay.CloseCard(); });
    overlay.network = &network;
    GameObject::DontDestroyOnLoad(root);
    return overlay;
}

void DemoAdOverlay::AddBanner(int id, float heightInPixels) {
    if (Banner(id) != nullptr) return;
    const float scale = gameObject().GetComponent<Canvas>()->ScaleFactor();
    GameObject& strip = GameObject::Create(BannerName(id), &gameObject());
    RectTransform& frame = strip.AddComponent<RectTransform>();
    frame.anchorMin = {0.0F, 1.0F};
    frame.anchorMax = {1.0F, 1.0F};
    frame.pivot = {0.5F, 1.0F};
    frame.sizeDelta = {0.0F, heightInPixels / scale};
    frame.SetAnchoredPosition({0.0F, 0.0F});
    strip.AddComponent<Image>().color = Color::FromBytes(60, 150, 90);
    UiBuilder::AddLabel("Label", strip, _("Demo banner advert"), 54, Color::White(), {0.0F, 0.0F},
                        {1000.0F, heightInPixels / scale});
    // The card stays the last child, drawn over the strips.
    if (GameObject* card = Card()) card->SetSiblingIndex(gameObject().childCount() - 1);
}

void DemoAdOverlay::SetBannerVisible(int id, bool visible) {
    if (GameObject* strip = Banner(id)) strip->SetActive(visible);
}

void DemoAdOverlay::RemoveBanner(int id) {
    if (GameObject* strip = Banner(id)) GameObject::Destroy(*strip);
}

void DemoAdOverlay::ShowCard() {
    GameObject* card = Card();
    if (card == nullptr) return;
    card->SetActive(true);
    cardClosesAt = Time::UnscaledNow() + kCardSeconds;
    // As over a network's advert, the screen underneath sees no key: the back key closes the
    // card instead of pausing, leaving or quitting the game behind it. Over the quit question
    // too, which has the keys back once the card closes.
    if (keyCatcher == 0) {
        keyCatcher = Input::AddKeyCatcher([this](eKey key) {
            if (key == eKey::ESCAPE) CloseCard();
            return true;
        });
    }
}

void DemoAdOverlay::CloseCard() {
    if (GameObject* card = Card()) card->SetActive(false);
    Input::RemoveKeyCatcher(keyCatcher);
    keyCatcher = 0;
}

bool DemoAdOverlay::IsCardShowing() const {
    const GameObject* card = Card();
    return card != nullptr && card->activeSelf();
}

void DemoAdOverlay::Update() {
    // Real time: an advert closes on its own clock, paused game or not.
    if (!IsCardShowing()) return;
    if (Time::UnscaledNow() >= cardClosesAt) {
        CloseCard();
    } else {
        Time::ExpectChangeInRealSeconds(static_cast<float>(cardClosesAt - Time::UnscaledNow()));
    }
}

void DemoAdOverlay::OnDestroy() {
    // The catcher points at this overlay: it must not outlive it.
    Input::RemoveKeyCatcher(keyCatcher);
    if (network != nullptr) network->OverlayGone();
}

GameObject* DemoAdOverlay::Banner(int id) const {
    GameObject* strip = gameObject().FindChild(BannerName(id));
    return strip != nullptr && !strip->IsDestroyed() ? strip : nullptr;
}

GameObject* DemoAdOverlay::Card() const { return gameObject().FindChild("DemoAdCard"); }
