#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/game/minigames/racing/RacingSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

class RacingRace : public RacingSceneFixture {};

TEST_F(RacingRace, TheMinigamesPageTileOpensTheRace) {
    Open("MinigamesPage");
    app->StepFrames(1);
    TapObject("Game1RacingScene");
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game1RacingScene");
    EXPECT_FALSE(TestApp::LogContains("not available yet"));
}

TEST_F(RacingRace, CountdownSpeaksEachSecondThenTheRacerSetsOffOneSecondAfterGo) {
    OpenRace();
    const Game1RacingPlayerController& racer = Racer();
    app->StepSeconds(1.9);
    EXPECT_FALSE(racer.countdownText->activeSelf());
    StepToGo();
    struct Word {
        const char* clip;
        double at;
    };
    for (const Word& word :
         {Word{"threeSound", 2.0}, Word{"twoSound", 3.0}, Word{"oneSound", 4.0}, Word{"goSound", 5.0}}) {
        ASSERT_EQ(PlayTimes(word.clip, kSounds).size(), 1U) << word.clip;
        EXPECT_NEAR(PlayTimes(word.clip, kSounds)[0], word.at, 1.5 / 60.0) << word.clip;
    }
    EXPECT_TRUE(racer.countdownText->activeSelf());
    EXPECT_FLOAT_EQ(racer.timePlayed, 0.0F);
    const float startY = RacerPosition().y;

    // Still standing, and silent, during the second after "go"; the clock runs.
    app->StepSeconds(0.95);
    EXPECT_FLOAT_EQ(racer.currentSpeed, 0.0F);
    EXPECT_FLOAT_EQ(racer.audioSource->pitch(), 0.0F);
    EXPECT_FLOAT_EQ(RacerPosition().y, startY);
    EXPECT_NEAR(racer.timePlayed, 0.95F, 1.5F / 60.0F);
    EXPECT_EQ(Object("minutes").GetComponent<Text>()->text, "0");
    EXPECT_EQ(Object("secondsOne").GetComponent<Text>()->text, "0");

    // Then 2 units per second per second up to the cruising speed, in about 1.5 s.
    app->StepSeconds(0.1);
    EXPECT_GT(racer.currentSpeed, 0.0F);
    app->StepSeconds(1.35);
    EXPECT_LT(racer.currentSpeed, racer.speed);
    app->StepSeconds(0.15);
    EXPECT_GE(racer.currentSpeed, racer.speed);
    EXPECT_LT(racer.currentSpeed, racer.speed + 2.0F / 60.0F + 1e-4F);
    EXPECT_GT(RacerPosition().y, startY + 2.0F);
    EXPECT_FLOAT_EQ(racer.audioSource->pitch(), 1.25F);
    EXPECT_FLOAT_EQ(racer.animator->speed(), 1.0F);
}

TEST_F(RacingRace, HeldArrowButtonsSteerAndBothHeldSteerLeft) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    const float startX = RacerPosition().x;

    Hold("rightArrowButton");
    app->StepSeconds(0.5);
    EXPECT_TRUE(racer.moveRight);
    EXPECT_EQ(racer.rightButtonImage->sprite, racer.arrowPressedSprite);
    EXPECT_NEAR(RacerPosition().x, startX + 1.0F, 0.1F);
    Release("rightArrowButton");
    app->StepFrames(1);
    EXPECT_FALSE(racer.moveRight);
    EXPECT_EQ(racer.rightButtonImage->sprite, racer.arrowReleasedSprite);

    // Both arrows (a finger on each button, or a key and a button) steer left.
    const float beforeBoth = RacerPosition().x;
    racer.RightArrowPressed();
    Input::KeyDown(eKey::LEFT);
    app->StepSeconds(0.5);
    EXPECT_TRUE(racer.moveLeft && racer.moveRight);
    EXPECT_NEAR(RacerPosition().x, beforeBoth - 1.0F, 0.1F);
    Input::KeyUp(eKey::LEFT);
    racer.RightArrowReleased();
    app->StepFrames(1);
    EXPECT_FALSE(racer.moveLeft || racer.moveRight);
    EXPECT_EQ(racer.leftButtonImage->sprite, racer.arrowReleasedSprite);
}

TEST_F(RacingRace, PauseHaltsTheRaceAndItsRunningSound) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    TapObject("PauseButton");
    EXPECT_TRUE(racer.pausePanel->activeSelf());
    EXPECT_TRUE(racer.audioSource->IsPaused());
    const float clock = racer.timePlayed;
    const Vector3 position = RacerPosition();
    app->StepSeconds(2.0);
    EXPECT_FLOAT_EQ(racer.timePlayed, clock);
    EXPECT_EQ(RacerPosition(), position);

    TapObject("pausePanelResume");
    EXPECT_FALSE(racer.pausePanel->activeSelf());
    EXPECT_FALSE(racer.audioSource->IsPaused());
    app->StepSeconds(0.5);
    EXPECT_GT(racer.timePlayed, clock);
    EXPECT_GT(RacerPosition().y, position.y);
}
