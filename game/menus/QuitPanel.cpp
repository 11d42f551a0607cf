#include "game/menus/QuitPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/GameSettings.h"
#include "game/services/SoundManager.h"
#include "game/ui/UiBuilder.h"

namespace {
constexpr Vector2 kCardSize{860.0F, 760.0F};
constexpr Vector2 kChoiceSize{300.0F, 300.0F};
}  // namespace

void QuitPanel::Ask() {
    if (!GameSettings::AskBeforeQuit()) {
        Platform::Quit();
        return;
    }
    if (Shown() != nullptr) return;
    GameObject* canvas = GameObject::FindWithTag("Canvas");
    if (canvas == nullptr) {
        Platform::Quit();
        return;
    }
    Build(*canvas);
}

QuitPanel* QuitPanel::Shown() { return GameObject::FindObjectOfType<QuitPanel>(); }

QuitPanel& QuitPanel::Build(GameObject& canvas) {
    Image& cover = UiBuilder::AddCover("quitPanel", &canvas, UiBuilder::kDim);
    auto& quit = cover.gameObject().AddComponent<QuitPanel>();
    Image& card = UiBuilder::AddPicture("quitCard", cover.gameObject(), "Menu/QuitCard", UiBuilder::kCentre,
                                        {}, kCardSize);
    UiBuilder::AddLabel("quitQuestion", card.gameObject(), _("Leave the game?"), 84, UiBuilder::kInk,
                        {0.0F, 220.0F}, {760.0F, 150.0F});
    Button& leave = UiBuilder::AddButton("buttonQuitYes", card.gameObject(), "Menu/QuitLeave",
                                         UiBuilder::kCentre, {-190.0F, -90.0F}, kChoiceSize);
    leave.onClick.AddListener([&quit] { quit.Leave(); });
    Button& stay = UiBuilder::AddButton("buttonQuitNo", card.gameObject(), "Menu/QuitStay",
                                        UiBuilder::kCentre, {190.0F, -90.0F}, kChoiceSize);
    stay.onClick.AddListener([&quit] { quit.Stay(); });
    return quit;
}

void QuitPanel::Leave() { Platform::Quit(); }

void QuitPanel::Stay() {
    SoundManager::Get().PlayButtonSound();
    GameObject::Destroy(gameObject());
}
