#include "game/GameSetup.h"

#include "engine/core/SceneManager.h"

void GameSetup::RegisterScenes() {
    // The main menu is still an empty scene: the run starts there.
    SceneManager::Register("MainMenu", [] {});
}

void GameSetup::StartGlobalServices() {}

void GameSetup::ResetStatics() {}
