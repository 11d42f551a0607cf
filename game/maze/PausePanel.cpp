/*
 * Fills the pause panel from the stored level and theme and handles its two ways out. OnStart
 * looks up the GameplayManager and wires the buttons; a missing button or banner is logged and the
 * rest still works. Continue leaves the unpausing to the manager when there is one, and menu goes
 * through LoadScene.
 */
#include "game/maze/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/maze/GameplayManager.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"

namespace {
constexpr std::string_view kButtonEvent = "pause_panel_button_clicked";
}  // namespace

void PausePanel::OnStart() {
    levelIndex = Prefs::GetInt(PreferenceKeys::kLevelSelected, 1);
    themeName = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    gameplayManager = GameObject::FindObjectOfType<GameplayManager>();
    if (buttonMenu != nullptr) {
        buttonMenu->onClick.AddListener([this] { OnMenuClicked(); });
    } else {
        Log::Info("Button Pause not found");
    }
    if (buttonContinue != nullptr) {
        buttonContinue->onClick.AddListener([this] { OnContinueClicked(); });
    } else {
        Log::Info("Button Continue not found");
    }
    if (banner == nullptr) {
        Log::Info("Banner pause not found");
        // The banner comes last, so returning here skips no button.
        return;
    }
    // Any theme other than "Enemies" and "Traps" gets the Classic banner, which keeps the index
    // inside the array of three.
    const std::size_t section = themeName == "Enemies" ? 1 : themeName == "Traps" ? 2 : 0;
    banner->sprite = bannerSprites[section];
    if (auto* label = banner->gameObject().GetComponentInChildren<Text>(true)) {
        label->text = Translation::Format(_("Level {0}"), levelIndex);
    }
}

void PausePanel::OnMenuClicked() {
    Analytics::SelectContent(kButtonEvent, "menu_button");
    LoadScene(MenuSceneNames::kLevelSelect);
}

void PausePanel::OnContinueClicked() {
    if (gameplayManager != nullptr) {
        Analytics::SelectContent(kButtonEvent, "continue_button");
        // The manager opens and closes the pause itself, so time scale and panel are left to it
        // here.
        gameplayManager->TogglePausedScreen();
        return;
    }
    Log::Info("Gameplay Manager not found");
    Time::SetTimeScale(1.0F);
    // The parent is the dimming cover; hiding only this board would leave the screen dark.
    if (GameObject* parent = gameObject().parent()) parent->SetActive(false);
}

void PausePanel::LoadScene(std::string_view sceneName) {
    // Game time is set running before the scene changes, since this way out does not pass through
    // the manager's toggle.
    Time::SetTimeScale(1.0F);
    SoundManager::Get().PlayButtonSound();
    SoundManager::Get().RaiseBgMusicVolume();
    if (Ads::instance != nullptr) Ads::instance->PlayInterstitialAd();
    SceneManager::LoadScene(sceneName);
}
