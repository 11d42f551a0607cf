#include "game/GameSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/maze/GameplayRPSScene.h"
#include "game/maze/GameplayScene.h"
#include "game/maze/HazardTemplates.h"
#include "game/maze/MazeLevelTemplate.h"
#include "game/maze/PlayerTemplate.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MinigamesPageScene.h"
#include "game/menus/MoreAppsScene.h"
#include "game/menus/ParentsPageScene.h"
#include "game/menus/ProgressPageScene.h"
#include "game/menus/RestScreenScene.h"
#include "game/minigames/airhockey/Game6AirHockeyScene.h"
#include "game/minigames/jump/Game4JumpScene.h"
#include "game/minigames/magician/Game2MagicianScene.h"
#include "game/minigames/magician/Game2MagicianTemplates.h"
#include "game/minigames/planets/Game3PlanetsScene.h"
#include "game/minigames/racing/Game1RacingScene.h"
#include "game/minigames/racing/Game1RacingTemplates.h"
#include "game/minigames/tictactoe/Game5TicTacToeScene.h"
#include "game/scenenames/MazeSceneNames.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PanelLoadingTemplate.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/GenericStats.h"
#include "game/services/save/UserData.h"
#include "game/services/stats/PlayStats.h"
#include "game/services/stats/PlayTimeCounter.h"
#include "game/services/stats/PlayTimeLimit.h"

#include <string>

namespace {
template <typename Scene>
void RegisterScene() {
    SceneManager::Register(std::string(Scene::kName), &Scene::Build);
}
}  // namespace

void GameSetup::RegisterScenes() {
    RegisterScene<MainMenuScene>();
    RegisterScene<LevelSelectScene>();
    RegisterScene<ParentsPageScene>();
    RegisterScene<ProgressPageScene>();
    RegisterScene<RestScreenScene>();
    RegisterScene<MoreAppsScene>();
    SceneManager::Register(std::string(MoreAppsScene::kAmazonName), &MoreAppsScene::Build);
    RegisterScene<MinigamesPageScene>();
    RegisterScene<GameplayScene>();
    RegisterScene<GameplayRPSScene>();
    RegisterScene<Game1RacingScene>();
    RegisterScene<Game2MagicianScene>();
    RegisterScene<Game3PlanetsScene>();
    RegisterScene<Game4JumpScene>();
    RegisterScene<Game5TicTacToeScene>();
    RegisterScene<Game6AirHockeyScene>();

    PanelLoadingTemplate::Register();
    MazeLevelTemplate::Register(&HazardTemplates::AddHazards);
    PlayerTemplate::Register();
    Game1RacingTemplates::Register();
    Game2MagicianTemplates::Register();
}

void GameSetup::StartGlobalServices() {
    // Whatever scene a run starts in, the progress is loaded first, so that a level
    // started directly stores its result beside what was saved before.
    UserData::Instance().LoadConfiguration();
    PlayStats::Instance().Load();
    SceneManager::AddSceneLoadedListener([](const std::string&) {
        UserData::Instance().RetryFailedSave();
        PlayStats::Instance().Flush();
        PlayTimeLimit::Flush();
    });
    // Once the day's play time is used, the level or match in hand ends as it would (a won
    // maze still plays its duel), and whatever comes next, start-up included, is the rest.
    SceneManager::SetLoadFilter([](const std::string& asked) {
        if (asked == MazeSceneNames::kGameplayRPS || !PlayTimeLimit::TimeUp()) return asked;
        return std::string(MenuSceneNames::kRestScreen);
    });
    // The store comes first: the advertising controller reads it when it is created.
    GenericStats::ApplyLaunchOptions();
    SoundManager::CreateWithContent();
    if (Ads::instance == nullptr) GameObject::Create("Ads").AddComponent<Ads>();
    PlayTimeCounter::Start();
}
