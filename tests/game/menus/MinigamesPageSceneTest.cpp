/*
 * Checks the minigames page from both sides: a tile sends its event and opens its scene, and
 * leaving the page or a minigame restores the right screen, music and banner state. The tests
 * share a fixture that holds the running app and the recorded events. Where order matters, a
 * scene-loaded listener takes a reading at the moment of the load, because the state afterwards no
 * longer shows what came first.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/menus/MinigamesButton.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"
#include "tests/game/services/ads/AdsTestNetworks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {
constexpr std::string_view kGlobal = "SoundManager";
// Each entry is both a tile's object name and the scene it opens. The order matters too, as the
// label test pairs the entries with game names by index.
constexpr const char* kMinigameScenes[] = {"Game1RacingScene", "Game2MagicianScene",  "Game3PlanetsScene",
                                           "Game4JumpScene",   "Game5TicTacToeScene", "Game6AirHockeyScene"};

// Checks the clip as well as the playing state, since the same player could be busy with another
// track. Needs a live SoundManager.
bool MenuMusicPlays() {
    const SoundManager& sounds = *SoundManager::instance;
    return sounds.backgroundMusicPlayer->IsPlaying() &&
           sounds.backgroundMusicPlayer->clip == sounds.bgMusic[3];
}
}  // namespace

class MinigamesPage : public MinigameSceneFixture {};

TEST_F(MinigamesPage, HasSixButtonsNamedAfterTheScenesTheyOpen) {
    Open("MinigamesPage");
    for (const char* scene : kMinigameScenes) {
        const auto* button = Object(scene).GetComponent<MinigamesButton>();
        ASSERT_NE(button, nullptr) << scene;
        EXPECT_EQ(button->targetScene, scene);
    }
    // The loop proves the six expected buttons exist; the count rules out extra ones.
    EXPECT_EQ(GameObject::FindObjectsOfType<MinigamesButton>().size(), 6U);
}

// Each tile says the game's name as the game itself says it.
TEST_F(MinigamesPage, EveryTileIsLabelledWithItsGamesName) {
    Open("MinigamesPage");
    // In the order of kMinigameScenes: index 4, "Four in a row", belongs to Game5TicTacToeScene.
    const char* const names[] = {"Racing", "Magician", "Planets", "Jump", "Four in a row", "Air Hockey"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const GameObject& tile = Object(kMinigameScenes[i]);
        ASSERT_GT(tile.childCount(), 0) << kMinigameScenes[i];
        // The label is expected as the tile's first child, so a child put in front of it would
        // break this lookup.
        EXPECT_EQ(tile.GetChild(0).GetComponent<Text>()->text, names[i]) << kMinigameScenes[i];
    }
    Open("Game5TicTacToeScene");
    // The game's own title adds an exclamation mark, giving "Four in a row!".
    EXPECT_EQ(Object("rulesTitle").GetComponent<Text>()->text, std::string(names[4]) + "!");
}

TEST_F(MinigamesPage, MinigameButtonSendsOneEventThenOpensItsScene) {
    Open("MinigamesPage");
    app->StepFrames(1);
    // 99 is a value the test cannot reach by counting, so it shows if the listener never ran. A
    // reading of 1 at the load proves the event was sent before the scene changed; the count after
    // the tap could not show that order.
    std::size_t eventsAtLoad = 99;
    SceneManager::AddSceneLoadedListener(
        [this, &eventsAtLoad](const std::string&) { eventsAtLoad = events->Events().size(); });
    EXPECT_TRUE(app->TapObject("Game5TicTacToeScene"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game5TicTacToeScene");
    EXPECT_EQ(eventsAtLoad, 1U);
    ASSERT_EQ(events->Events().size(), 1U);
    EXPECT_EQ(app->EventCount("minigame_selected", "Game5TicTacToeScene"), 1);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 1);
    EXPECT_TRUE(Log::Contains("Game5TicTacToeScene"));
}

TEST_F(MinigamesPage, EveryTileOpensItsMinigame) {
    for (const char* scene : kMinigameScenes) {
        // The page is opened again in each round, because the tap before it left for a minigame.
        Open("MinigamesPage");
        app->StepFrames(1);
        EXPECT_TRUE(app->TapObject(scene));
        app->StepFrames(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), scene);
    }
}

TEST_F(MinigamesPage, LoadMinigameSendsItsEventAndOpensTheScene) {
    Open("MinigamesPage");
    app->StepFrames(1);
    // Calls the manager directly, without a tap, and still expects the same sound and event as
    // from a tile.
    GameObject::FindObjectOfType<MinigamesPageManager>()->LoadMinigame("Game5TicTacToeScene");
    EXPECT_EQ(app->EventCount("minigame_selected", "Game5TicTacToeScene"), 1);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 1);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game5TicTacToeScene");
}

TEST_F(MinigamesPage, BackKeyAndBackButtonReturnToTheMenuWithoutItsLanding) {
    for (const bool key : {true, false}) {
        Boot();
        Open("MinigamesPage");
        app->StepFrames(1);
        // Drops the sounds made so far, so the single buttonSound counted below belongs to the way
        // back.
        AudioSystem::ClearRecorded();
        // The main menu reads and clears the flag when it starts.
        int flagAtLoad = 0;
        // The flag has to be caught during the load; read after the menu has started, it would
        // already be cleared.
        SceneManager::AddSceneLoadedListener(
            [&flagAtLoad](const std::string&) { flagAtLoad = Prefs::GetInt(PreferenceKeys::kBackToMenu); });
        if (key) {
            app->PressKey(eKey::ESCAPE);
        } else {
            EXPECT_TRUE(app->TapObject("buttonBack"));
        }
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu") << key;
        EXPECT_EQ(flagAtLoad, 1) << key;
        EXPECT_EQ(Plays("buttonSound", kGlobal), 1) << key;
        EXPECT_TRUE(MenuMusicPlays()) << key;
        // Going back is not reported, by key or by button.
        EXPECT_TRUE(events->Events().empty());
    }
}

TEST_F(MinigamesPage, ComingBackFromAMinigameHidesItsBannerAndRestartsTheMenuMusic) {
    Boot();
    TestAdNetworks networks;
    Ads& ads = CreateAds(*app, networks);
    app->StepFrames(1);
    Open("Game5TicTacToeScene");
    app->StepFrames(1);
    // Both starting conditions are needed: without a visible banner and silent menu music, the
    // checks after the return could pass with nothing having changed.
    ASSERT_TRUE(ads.IsBannerActive());
    ASSERT_FALSE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());
    // The back key brings up the pause panel here, and its exit button is what leaves the
    // minigame.
    app->PressKey(eKey::ESCAPE);
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    app->StepFrames(1);
    // Hide must be the last call made, so no later call may have brought the banner back.
    EXPECT_EQ(networks.log->calls.back(), "banner.Hide");
    EXPECT_TRUE(MenuMusicPlays());
    const std::vector<double> music = PlayTimes("bgMusic_3", "BackgroundMusic");
    // Exactly one start: the menu track must not be started a second time on the return.
    ASSERT_EQ(music.size(), 1U);
}
