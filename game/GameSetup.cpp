#include "game/GameSetup.h"

#include "engine/core/SceneManager.h"
#include "game/services/SoundManager.h"
#include "game/services/UserData.h"

void GameSetup::RegisterScenes() {
    // The main menu is still an empty scene: the run starts there.
    SceneManager::Register("MainMenu", [] {});
}

void GameSetup::StartGlobalServices() {
    // Whatever scene a run starts in, the progress is loaded first, so that a level
    // started directly stores its result beside what was saved before.
    UserData progress;
    progress.LoadConfiguration();
    SoundManager::CreateWithContent();
}

void GameSetup::ResetStatics() {
    UserData::ResetForTests();
    SoundManager::instance = nullptr;
}
