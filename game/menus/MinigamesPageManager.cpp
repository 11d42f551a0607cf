#include "game/menus/MinigamesPageManager.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"

void MinigamesPageManager::OnStart() {
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    // The minigames stop the music; this puts the menu music back from its beginning, and a
    // menu music that already plays (coming from the main menu) simply goes on.
    SoundManager::Get().StopBgMusic();
}

void MinigamesPageManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) BackToMenu();
}

void MinigamesPageManager::LoadMinigame(const std::string& name) {
    Analytics::SelectContent("minigame_selected", name);
    SoundManager::Get().PlayButtonSound();
    SceneManager::LoadScene(name);
}

void MinigamesPageManager::BackToMenu() {
    SoundManager::Get().PlayButtonSound();
    Prefs::SetInt(PreferenceKeys::kBackToMenu, 1);
    SoundManager::Get().StopBgMusic();
    SceneManager::LoadScene(MenuSceneNames::kMainMenu);
}
