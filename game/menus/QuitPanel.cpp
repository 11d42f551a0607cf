#include "game/menus/QuitPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/GameSettings.h"
#include "game/services/PausableGame.h"
#include "game/services/SoundManager.h"
#include "game/ui/UiBuilder.h"

namespace {
constexpr Vector2 kCardSize{860.0F, 760.0F};
constexpr Vector2 kChoiceSize{300.0F, 300.0F};
}  // namespace

void QuitPanel::Ask() {
    // A question whose "leave" could not leave would only puzzle the child.
    if (!Platform::CanQuit()) return;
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
    // Found before the panel is built, which is no game.
    PausableGame* game = GameObject::FindObjectOfType<PausableGame>();
    QuitPanel& quit = Build(*canvas);
    if (game != nullptr && game->PauseForPanel()) quit.pausedGame = game;
    quit.TakeKeys();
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

void QuitPanel::TakeKeys() {
    keyCatcher = Input::AddKeyCatcher([this](eKey key) {
        switch (key) {
            case eKey::ESCAPE:
                Stay();
                return true;
            case eKey::TAB:
            case eKey::SHIFT_TAB:
            case eKey::UP:
            case eKey::DOWN:
            case eKey::LEFT:
            case eKey::RIGHT:
            case eKey::ENTER:
            case eKey::SPACE:
                // The game beneath is paused and its panels are under the cover, so these
                // reach only the focus on the two answers.
                return false;
            default:
                return true;
        }
    });
}

void QuitPanel::Leave() { Platform::Quit(); }

void QuitPanel::Stay() {
    if (answered) return;
    answered = true;
    SoundManager::Get().PlayButtonSound();
    if (pausedGame != nullptr) pausedGame->ResumeAfterPanel();
    GameObject::Destroy(gameObject());
}

void QuitPanel::OnDestroy() {
    // The catcher points at this panel: it must not outlive it. Only its own goes, so that an
    // advert opened over the question keeps the keys.
    Input::RemoveKeyCatcher(keyCatcher);
}
