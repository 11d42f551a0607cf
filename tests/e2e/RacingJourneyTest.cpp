#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/minigames/racing/Game1RacingScene.h"
#include "game/services/SoundManager.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {
Game1RacingPlayerController* Race() { return GameObject::FindObjectOfType<Game1RacingPlayerController>(); }

bool EndPanelShows() {
    const Game1RacingPlayerController* race = Race();
    return race != nullptr && race->endPanel->activeSelf();
}

std::string CardText(int index) {
    return Race()->endPanel->GetChild(0).GetChild(index).GetComponent<Text>()->text;
}
}  // namespace

class RacingJourney : public MinigameSceneFixture {
protected:
    // From the main menu through the minigames page onto the road.
    void OpenFromTheMenu() {
        MinigameSceneFixture::OpenFromTheMenu(Game1RacingScene::kName);
        AudioSystem::ClearRecorded();
    }

    // The stars a time earns: three up to 1:23 on the clock, two up to 1:26, then one.
    static int StarsEarned(float seconds) {
        const int whole = static_cast<int>(std::floor(seconds));
        return whole <= 83 ? 3 : whole <= 86 ? 2 : 1;
    }

    // The headline and the stars the card shows agree with the clock, which stopped at the
    // line. Returns the stars shown.
    int CheckEndPanel(unsigned seed) {
        const Game1RacingPlayerController& race = *Race();
        EXPECT_TRUE(race.finishLineCrossed) << "seed " << seed;
        EXPECT_EQ(CardText(3), "Your Time: " + Game1RacingPlayerController::TimeText(race.timePlayed))
            << "seed " << seed;
        EXPECT_EQ(CardText(4), "3 Stars at: 1:23");
        EXPECT_GT(race.timePlayed, 75.0F) << "seed " << seed;
        // Every star the card will show has landed by then.
        app->StepSeconds(3.0);
        const GameObject& row = Race()->endPanel->GetChild(0).GetChild(0);
        int shown = 0;
        for (int star = 1; star <= 3; ++star) {
            const GameObject* full =
                row.GetChild(star - 1).childCount() > 0 ? &row.GetChild(star - 1).GetChild(0) : nullptr;
            if (full != nullptr && full->activeSelf()) ++shown;
        }
        EXPECT_EQ(shown, StarsEarned(race.timePlayed))
            << "seed " << seed << " at " << race.timePlayed << " s";
        return shown;
    }
};

TEST_F(RacingJourney, AChildRacesWithTheMouseAndTheKeysReplaysAndLeaves) {
    BootAt(1234, false);
    OpenFromTheMenu();
    // A child who swings from side to side, on the buttons and then on the keys, whatever
    // comes: the race still ends, crashes or not.
    const char* const buttons[] = {"leftArrowButton", "rightArrowButton"};
    for (int swing = 0; swing < 70 && !Race()->finishLineCrossed; ++swing) {
        if (swing % 8 < 4) {
            const std::optional<Vector2> centre = ScreenLocator::Locate(buttons[swing % 2]);
            ASSERT_TRUE(centre.has_value());
            Input::PointerDown(0, *centre);
            app->StepSeconds(0.8);
            Input::PointerUp(0, *centre);
        } else {
            const eKey key = swing % 2 == 0 ? eKey::LEFT : eKey::RIGHT;
            Input::KeyDown(key);
            app->StepSeconds(0.8);
            Input::KeyUp(key);
        }
        app->StepSeconds(0.6);
    }
    app->StepUntil(EndPanelShows, 60.0);
    ASSERT_TRUE(EndPanelShows());
    EXPECT_GE(CheckEndPanel(1234), 1);
    EXPECT_FALSE(Race()->moveLeft || Race()->moveRight);

    app->StepSeconds(1.5);
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    app->StepFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), Game1RacingScene::kName);
    EXPECT_EQ(app->EventCount("completed_panel_game1racing_button_clicked", "replay_button"), 1);
    EXPECT_FALSE(Race()->endPanel->activeSelf());
    EXPECT_FLOAT_EQ(Race()->timePlayed, 0.0F);

    app->StepSeconds(8.0);
    EXPECT_TRUE(Race()->gameStarted);
    app->PressKey(eKey::ESCAPE);
    ASSERT_TRUE(Race()->pausePanel->activeSelf());
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    EXPECT_TRUE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());
}

TEST_F(RacingJourney, AutoplayReachesTheEndPanelWithEverySeedSomeWithThreeStarsSomeWithFewer) {
    std::set<int> stars;
    int crashes = 0;
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        BootAt(seed, true);
        OpenFromTheMenu();
        app->StepUntil(EndPanelShows, 120.0);
        ASSERT_TRUE(EndPanelShows()) << "seed " << seed;
        stars.insert(CheckEndPanel(seed));
        crashes += Plays("hitSound", "Game1RacingSoundManager");
        // The back key on the end panel goes straight back to the page.
        app->PressKey(eKey::ESCAPE);
        app->StepFrames(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage") << "seed " << seed;
    }
    EXPECT_TRUE(stars.contains(3));
    EXPECT_GT(stars.size(), 1U) << "some runs crash often enough to lose a star";
    EXPECT_GT(crashes, 0);
}
