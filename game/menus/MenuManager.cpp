/*
 * Connects the main menu's buttons to their actions and decides how the menu opens. OnCreate loads
 * the configuration and attaches a click action to each button, so the button pointers must be set
 * before it runs. OnStart then plays the landing, or skips it after a return from a page that
 * asked for that. The theme, minigames and info actions load their scene directly. The rate and
 * more-apps actions instead hand the parental gate what a right answer should do, and nothing
 * opens until that answer comes.
 */
#include "game/menus/MenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuLandingAnimation.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/QuitPanel.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/GenericStats.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/save/UserData.h"

#include <functional>

namespace {

// A null button is logged and skipped, so a menu scene may leave a button out. The name serves
// only that log line: a null buttonEasy gives "Button Easy not found".
void Wire(Button* button, std::function<void()> action, std::string_view name, bool missingIsError) {
    if (button != nullptr) {
        button->onClick.AddListener(std::move(action));
        return;
    }
    const std::string line = "Button " + std::string(name) + " not found";
    if (missingIsError) {
        Log::Error(line);
    } else {
        Log::Info(line);
    }
}

}  // namespace

void MenuManager::OnCreate() {
    UserData::Instance().LoadConfiguration();
    Platform::SetTargetFrameRate(60);

    // The listeners capture this manager's pointer, so it must live as long as the buttons can be
    // clicked.
    Wire(
        buttonEasy, [this] { ChooseTheme("Classic", "easy_classic"); }, "Easy", true);
    Wire(
        buttonMedium, [this] { ChooseTheme("Enemies", "medium_enemies"); }, "Medium", true);
    // From here on a missing button is logged as information; only Easy and Medium count as
    // errors.
    Wire(
        buttonHard, [this] { ChooseTheme("Traps", "hard_traps"); }, "Hard", false);
    Wire(
        buttonMinigames, [this] { LoadMinigamesPage(); }, "Minigames", false);
    Wire(
        buttonInfo, [this] { OpenInfo(); }, "Info", false);
    Wire(
        buttonRate, [this] { OpenRatePage(); }, "Rate", false);
    Wire(
        buttonMoreApps, [this] { OpenMoreApps(); }, "More Apps", false);
}

void MenuManager::OnStart() {
    SoundManager::Get().StopBgMusic();
    if (canvasAnimator != nullptr) {
        // A one-time flag: the other-apps page stores 1 on its way back, and it is cleared here so
        // that the next opening plays the landing again. Without an animator it is neither read
        // nor cleared.
        if (Prefs::GetInt("BackToMenu", 0) != 0) {
            Prefs::SetInt("BackToMenu", 0);
        } else {
            canvasAnimator->SetTrigger("Animate");
            StartRoutine(SoundManager::Get().PlayLandingPageSounds());
        }
    }
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
}

void MenuManager::Update() {
    if (!Input::GetKeyDown(eKey::ESCAPE)) return;
    // The back key closes an open gate, as its close button does (an open question takes the
    // key itself, as "stay"); only the menu itself asks to quit.
    if (ParentalGate* gate = Gate(); gate != nullptr && gate->IsOpen()) {
        gate->Close();
        return;
    }
    // A kiosk has no way out of the game.
    if (!LaunchOptions::Current().kiosk) QuitPanel::Ask();
}

// Gives null both when no gate object is set and when that object has no ParentalGate, so callers
// need a single check.
ParentalGate* MenuManager::Gate() const {
    return parentalGate != nullptr ? parentalGate->GetComponent<ParentalGate>() : nullptr;
}

void MenuManager::LoadScene(std::string_view sceneName) {
    Time::SetTimeScale(1.0F);
    SceneManager::LoadScene(sceneName);
}

void MenuManager::LoadScene(int sceneNo) {
    Time::SetTimeScale(1.0F);
    SceneManager::LoadScene(sceneNo);
}

// Goes through the index overload above, so a reload resets the time scale too.
void MenuManager::ReloadScene() { LoadScene(SceneManager::ActiveSceneBuildIndex()); }

void MenuManager::LoadMinigamesPage() {
    Analytics::SelectContent("menu_button_clicked", "game_icon");
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    SoundManager::Get().PlayButtonSound();
    SoundManager::Get().StopBgMusic();
    // The name must be read before the load, while the menu is still the active scene.
    Prefs::SetString("LastSceneMinigames", SceneManager::ActiveSceneName());
    SceneManager::LoadScene(MenuSceneNames::kMinigamesPage);
}

// The theme is the value stored for the game, while analyticsValue appears only in the report:
// Medium stores "Enemies" and reports "medium_enemies".
void MenuManager::ChooseTheme(std::string_view theme, std::string_view analyticsValue) {
    // Stored first: the theme music is picked from the stored theme.
    Prefs::SetString("ThemeSelected", theme);
    Analytics::SelectContent("theme_button_clicked", analyticsValue);
    SoundManager::Get().PlayButtonSound();
    SoundManager::Get().ChangeBgMusic();
    LoadScene(MenuSceneNames::kLevelSelect);
}

void MenuManager::OpenInfo() {
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent("menu_button_clicked", "info_button");
    LoadScene(MenuSceneNames::kParentsPage);
}

void MenuManager::OpenRatePage() {
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent("menu_button_clicked", "rate_button");
    ParentalGate* gate = Gate();
    if (gate == nullptr) {
        Log::Error("Parental gate not found");
        return;
    }
    // Every link out of the game waits for a grown-up's answer.
    gate->Ask([] {
        // The store is chosen when the answer is right, not at the button press. The action
        // captures nothing, so it does not depend on this menu object.
        PublisherLinks::Open(PublisherLinks::AppStorePage(GenericStats::IsAmazon()), "the app's store page");
    });
}

void MenuManager::OpenMoreApps() {
    SoundManager::Get().PlayButtonSound();
    ParentalGate* gate = Gate();
    if (gate == nullptr) {
        Log::Error("Parental gate not found");
        return;
    }
    // Shown first: a routine runs only on an active object.
    gate->gameObject().SetActive(true);
    // Unlike Ask, this call does not show the gate itself, and its right answer loads a scene
    // instead of running an action given here.
    gate->GenerateEquationCall(
        std::string(GenericStats::IsAmazon() ? MenuSceneNames::kMoreAppsAmazon : MenuSceneNames::kMoreApps));
}
