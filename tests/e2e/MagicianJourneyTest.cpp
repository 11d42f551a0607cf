/*
 * Plays the shell game from the main menu to its end panel, by autoplay or by keys, and checks how
 * games end and how they are left. PlayFromTheMenu does the shared work: it boots, taps through to
 * the scene, seeds the random numbers, notes the skill the autoplay has drawn and may replace it,
 * then waits for the end and returns the headline. The tests build on that to compare outcomes,
 * seeds and ways out. The last one drives the controller itself, guessing whenever a hat may be
 * clicked.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/minigames/magician/Game2MagicianAutoplay.h"
#include "game/minigames/magician/Game2MagicianGameplayController.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {
// Can be polled at any time, as a missing panel counts as not showing; Headline needs the panel to
// exist.
bool EndPanelShows() {
    const GameObject* panel = GameObject::Find("endPanel");
    return panel != nullptr && panel->activeSelf();
}

std::string Headline() {
    return GameObject::Find("endPanel")->GetChild(0).GetChild(3).GetComponent<Text>()->text;
}
}  // namespace

class MagicianJourney : public MinigameSceneFixture {
protected:
    // From the main menu through the minigames page into the shell game, which autoplay
    // plays to its end panel; returns the headline. A skill given replaces the drawn one.
    std::string PlayFromTheMenu(std::uint32_t seed, std::optional<float> skill = std::nullopt) {
        LaunchOptions options;
        options.autoplay = true;
        Boot(options);
        app->StepSeconds(4.0);
        EXPECT_TRUE(app->TapObject("buttonMinigames"));
        app->StepFrames(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
        EXPECT_TRUE(app->TapObject("Game2MagicianScene"));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game2MagicianScene");
        // Seeded only once the game scene is open, so random draws made in the menus can't shift
        // the run. The skill is read a second later and has to follow from this seed.
        Random::Seed(seed);
        app->StepSeconds(1.0);
        auto* autoplay = GameObject::FindObjectOfType<Game2MagicianAutoplay>();
        EXPECT_NE(autoplay, nullptr);
        // EXPECT_NE doesn't stop the function, and ASSERT can't be used where a string is
        // returned, so it leaves by hand before the pointer is used.
        if (autoplay == nullptr) return {};
        drawnSkill = autoplay->skill;
        if (skill) autoplay->skill = *skill;
        app->StepUntil(EndPanelShows, 400.0);
        EXPECT_TRUE(EndPanelShows()) << seed;
        if (!EndPanelShows()) return {};
        const auto& game = *GameObject::FindObjectOfType<Game2MagicianGameplayController>();
        // A game ends in one of two ways: the lives run out, or all rounds are played.
        EXPECT_TRUE(game.lives == 0 || game.RoundsPlayed() == Game2MagicianGameplayController::kRounds);
        // One click sound a round, as each round takes a single guess.
        EXPECT_EQ(Plays("hatClickSound"), game.RoundsPlayed());
        return Headline();
    }

    // The skill the autoplay drew for itself in the latest game, kept from before any replacement
    // so tests can check the draw.
    float drawnSkill = 0.0F;
};

TEST_F(MagicianJourney, AutoplayPlaysWholeGamesFromTheMenuSomeWonSomeLost) {
    // A sure hand wins every round, one that never finds the piggy loses three at once.
    EXPECT_EQ(PlayFromTheMenu(1U, 1.0F), "Super !");
    EXPECT_EQ(PlayFromTheMenu(2U, 0.0F), "Try Again !");
    const std::set<std::string> headlines{"Super !", "Missed Once", "Missed Twice", "Try Again !"};
    for (const std::uint32_t seed : {3U, 4U, 5U}) {
        // The outcome is left open here, but a game that broke off returns an empty headline,
        // which isn't in the set.
        EXPECT_TRUE(headlines.contains(PlayFromTheMenu(seed))) << seed;
        EXPECT_GE(drawnSkill, Game2MagicianAutoplay::kLowestSkill);
        EXPECT_LE(drawnSkill, Game2MagicianAutoplay::kHighestSkill);
    }
}

TEST_F(MagicianJourney, TheAutoplaySkillComesFromTheRunsSeed) {
    std::vector<float> skills;
    // Seed 7 runs again after 8, so equal skills must come from the seed and not from the order of
    // the games.
    for (const std::uint32_t seed : {7U, 8U, 7U}) {
        PlayFromTheMenu(seed);
        skills.push_back(drawnSkill);
    }
    EXPECT_EQ(skills[0], skills[2]);
    EXPECT_NE(skills[0], skills[1]);
}

TEST_F(MagicianJourney, AfterTheEndPanelTheChildReplaysAndLeavesFromThePause) {
    ASSERT_FALSE(PlayFromTheMenu(1U).empty());
    app->StepSeconds(3.5);
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    app->StepFrames(1);
    EXPECT_EQ(app->EventCount("completed_panel_game2magician_button_clicked", "replay_button"), 1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Game2MagicianScene");
    const auto& game = *GameObject::FindObjectOfType<Game2MagicianGameplayController>();
    EXPECT_EQ(game.RoundsPlayed(), 0);
    EXPECT_FALSE(EndPanelShows());
    app->StepSeconds(8.0);
    app->PressKey(eKey::ESCAPE);
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    // The time scale outlives the scene, so leaving from the pause has to set it back from 0 or
    // the page would stand still.
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

TEST_F(MagicianJourney, AChildPlaysAWholeGameByKeysAndLeavesByTheBackKey) {
    Boot();
    app->StepSeconds(4.0);
    EXPECT_TRUE(app->TapObject("buttonMinigames"));
    app->StepFrames(1);
    EXPECT_TRUE(app->TapObject("Game2MagicianScene"));
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Game2MagicianScene");
    const auto& game = *GameObject::FindObjectOfType<Game2MagicianGameplayController>();
    // Always the leftmost hat: right whenever the piggy ends up there.
    int guesses = 0;
    for (int frame = 0; frame < 60 * 400 && !EndPanelShows(); ++frame) {
        // A key is sent only while a hat may be clicked. Comparing guesses with the rounds played
        // afterwards shows that each press was taken, and taken once.
        if (game.canClickHat) {
            app->PressKey(eKey::DIGIT1);
            ++guesses;
        }
        app->StepFrames(1);
    }
    ASSERT_TRUE(EndPanelShows());
    EXPECT_EQ(guesses, game.RoundsPlayed());
    EXPECT_TRUE(game.lives == 0 || game.RoundsPlayed() == Game2MagicianGameplayController::kRounds);
    // With the end panel up, the back key leaves for the page; during play, as in the test above,
    // it pauses.
    app->PressKey(eKey::ESCAPE);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
}
