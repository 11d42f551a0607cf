#include "game/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/RateButtonIOS.h"
#include "game/menus/ScreenshotUtility.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/scenes/Game5TicTacToeScene.h"
#include "game/scenes/GameplayRPSScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MinigamesPageScene.h"
#include "game/scenes/MoreAppsScene.h"
#include "game/scenes/ParentsPageScene.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/GenericStats.h"
#include "game/services/SoundManager.h"
#include "game/services/UserData.h"
#include "game/templates/PanelLoadingTemplate.h"

void GameSetup::RegisterScenes() {
    SceneManager::Register("MainMenu", MainMenuScene::Build);
    SceneManager::Register("LevelSelect", LevelSelectScene::Build);
    SceneManager::Register("ParentsPage", ParentsPageScene::Build);
    SceneManager::Register("MoreApps", MoreAppsScene::Build);
    SceneManager::Register("MoreAppsAmazon", MoreAppsScene::Build);
    SceneManager::Register("MinigamesPage", MinigamesPageScene::Build);
    SceneManager::Register(Game5TicTacToeScene::kName, Game5TicTacToeScene::Build);
    PanelLoadingTemplate::Register();
    GameplayScene::RegisterTemplates();
    GameplayRPSScene::Register();
    // Last: it adds stand-ins only for the scenes that have no builder yet.
    GameplayScene::Register();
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
    ScreenshotUtility::instance = nullptr;
    RateButtonIOS::startDate.reset();
    RateButtonIOS::today.reset();
    PublisherLinks::Reset();
    Game5TicTacToeBoard::hasTutorialShown = false;
    Game5TicTacToeSoundManager::instance = nullptr;
}
