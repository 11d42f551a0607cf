#include "game/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/GenericStats.h"
#include "game/services/SoundManager.h"
#include "game/services/UserData.h"
#include "game/templates/PanelLoadingTemplate.h"

void GameSetup::RegisterScenes() {
    // The main menu is still an empty scene: the run starts there.
    SceneManager::Register("MainMenu", [] {});
    PanelLoadingTemplate::Register();
}

void GameSetup::StartGlobalServices() {
    // Whatever scene a run starts in, the progress is loaded first, so that a level
    // started directly stores its result beside what was saved before.
    UserData progress;
    progress.LoadConfiguration();
    // The store comes first: the advertising controller reads it when it is created.
    GenericStats::ApplyLaunchOptions();
    SoundManager::CreateWithContent();
    if (Ads::instance == nullptr) GameObject::Create("Ads").AddComponent<Ads>();
}

void GameSetup::ResetStatics() {
    UserData::ResetForTests();
    SoundManager::instance = nullptr;
    Ads::instance = nullptr;
    Analytics::Reset();
    GenericStats::Reset();
}
