/*
 * Follows a maze win into the rock-paper-scissors duel and out again to the next level.
 * DuelJourney swipes through the maze, taps signs until the duel is won, then checks the panel,
 * the save file and the level opened. DuelAutoplay inherits its panel wait but starts in the duel
 * and leaves all input to the autoplay, once for each theme.
 */
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/maze/LevelEnd.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserData.h"
#include "tests/game/maze/DuelSceneFixture.h"

#include <filesystem>
#include <optional>

class DuelJourney : public DuelSceneFixture {
protected:
    // Steps until the duel's level-complete panel has set itself up, at most a minute.
    void WaitForPanel() {
        // A timeout goes unreported here, so callers must assert the panel themselves before using
        // it.
        app->StepUntil(
            [] {
                const auto* panel = GameObject::FindObjectOfType<LevelEnd>();
                return panel != nullptr && panel->HasStarted();
            },
            60.0);
    }
};

TEST_F(DuelJourney, WonLevelDrawsTheDuelWhichIsWonByTappingAndOpensTheNextLevel) {
    OpenLevel("Classic", 1);
    // The first level's best route: up, down, left.
    WaitForPig();
    app->Swipe({0.5F, 0.4F}, {0.5F, 0.6F});
    WaitForStop();
    app->Swipe({0.5F, 0.6F}, {0.5F, 0.4F});
    WaitForStop();
    // Queued before the winning swipe, because the win makes the draw: 0.25 leads to the duel,
    // where other tests script 0.9 to stay with the maze's own panel.
    Random::ScriptNextFloats({0.25F});
    app->Swipe({0.6F, 0.5F}, {0.4F, 0.5F});
    app->StepSeconds(1.0);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "GameplayRPS");
    EXPECT_EQ(Time::TimeScale(), 1.0F);

    WaitForDuelView();
    // The child taps rock whenever it may; the enemy draws what it likes.
    Random::Seed(77);
    int taps = 0;
    // Stops at a fourth tap, so a duel that runs too long fails the limit of three below instead
    // of looping for ever.
    while (!Director().win && taps < 4) {
        TapSign(0);
        ++taps;
        app->StepSeconds(AnimationController::kUnlockDelay);
    }
    EXPECT_LE(taps, 3);
    WaitForPanel();
    const EndLevelRPS& end = End();
    ASSERT_TRUE(end.completedScreen->activeSelf());
    const LevelEnd& panel = *end.completedScreen->GetComponent<LevelEnd>();
    EXPECT_TRUE(panel.starRight->activeSelf());

    ASSERT_TRUE(std::filesystem::exists(UserData::SavePath()));
    // Loaded from disk rather than from UserData's instance, so the stars must really have been
    // written. Levels count from 0 here: index 0 is level 1.
    const std::optional<SavedProgress> saved = Serializer::Load(UserData::SavePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GetLevelStars("Classic", 0), 3);
    EXPECT_EQ(saved->GetLevelStatus("Classic", 0), 1);

    app->StepSeconds(3.0);
    app->TapControl(panel.buttonNextLevel->gameObject());
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), 2);
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

class DuelAutoplay : public DuelJourney, public ::testing::WithParamInterface<const char*> {};

TEST_P(DuelAutoplay, PlaysTheDuelAndGoesOnToTheNextLevel) {
    LaunchOptions options;
    options.autoplay = true;
    OpenDuel(GetParam(), 5, 4, options);
    WaitForPanel();
    ASSERT_TRUE(End().completedScreen->activeSelf());
    EXPECT_GE(SoundsPlayed("rpsSounds_"), 1);
    EXPECT_LE(SoundsPlayed("rpsSounds_"), 3);
    EXPECT_EQ(SoundsPlayed("youWinSounds"), 1);
    // Level 5 is stored at index 4, and the preference checked below counts from 1, so the next
    // level is 6.
    EXPECT_EQ(UserData::Instance().GetLevelStatus(GetParam(), 4), 1);
    // No tap is sent: the autoplay has to leave the panel by itself.
    app->StepUntil([] { return SceneManager::ActiveSceneName() != "GameplayRPS"; }, 10.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kLevelSelected), 6);
}

INSTANTIATE_TEST_SUITE_P(ThreeThemes, DuelAutoplay, ::testing::Values("Classic", "Enemies", "Traps"),
                         [](const auto& testCase) { return std::string(testCase.param); });
