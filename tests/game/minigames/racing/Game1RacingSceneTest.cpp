/*
 * Plays the race in the running scene, from the tile on the minigames page through countdown,
 * steering, pause and clock to the finish line and the end panel. Tests step the app by frames or
 * seconds and compare the racer's public fields, the recorded sounds and the texts on screen with
 * the expected timing. StepToGo and StepToCruising bring a race to a known point, and CrossTheLine
 * followed by StepToEndPanel does so for its end. Many waits stop just short of an event and then
 * go just past it, so a change of speed or delay in the race means working out these numbers anew.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/QuitPanel.h"
#include "tests/game/minigames/racing/RacingSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

class RacingRace : public RacingSceneFixture {};

TEST_F(RacingRace, TheMinigamesPageTileOpensTheRace) {
    Open("MinigamesPage");
    app->StepFrames(1);
    EXPECT_TRUE(app->TapObject("Game1RacingScene"));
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
        // A play may come up to one and a half frames early or late at 60 frames a second, as the
        // app moves in whole frames.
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
    // 0.95 s still reads as 0: the clock drops the fraction and does not round up to 1.
    EXPECT_EQ(Object("secondsOne").GetComponent<Text>()->text, "0");

    // Then 2 units per second per second up to the cruising speed, in about 1.5 s.
    app->StepSeconds(0.1);
    EXPECT_GT(racer.currentSpeed, 0.0F);
    app->StepSeconds(1.35);
    // 2.4 s after "go" the racer has been speeding up for 1.4 s, which gives 2.8 of the 3 units
    // per second. The next 0.15 s would bring it to 3.1, so the last step has to be cut off at the
    // limit.
    EXPECT_LT(racer.currentSpeed, racer.speed);
    app->StepSeconds(0.15);
    // Exactly the cruising speed: the last step does not overshoot it.
    EXPECT_EQ(racer.currentSpeed, racer.speed);
    app->StepSeconds(2.0);
    EXPECT_EQ(racer.currentSpeed, racer.speed);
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
    // Half a second moves the racer 1 unit, so it steers at 2 units per second.
    EXPECT_NEAR(RacerPosition().x, startX + 1.0F, 0.1F);
    Release("rightArrowButton");
    app->StepFrames(1);
    EXPECT_FALSE(racer.moveRight);
    EXPECT_EQ(racer.rightButtonImage->sprite, racer.arrowReleasedSprite);

    // Both arrows (a finger on each button, or a key and a button) steer left.
    const float beforeBoth = RacerPosition().x;
    racer.RightArrowPressed();
    // One arrow comes through the button's handler and the other from the keyboard, so both
    // sources have to end in the same two flags.
    Input::KeyDown(eKey::LEFT);
    app->StepSeconds(0.5);
    EXPECT_TRUE(racer.moveLeft && racer.moveRight);
    // Were the arrows to cancel out, x would stay the same; were right to win, it would grow by 1.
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
    EXPECT_TRUE(app->TapObject("PauseButton"));
    EXPECT_TRUE(racer.pausePanel->activeSelf());
    EXPECT_TRUE(racer.audioSource->IsPaused());
    const float clock = racer.timePlayed;
    const Vector3 position = RacerPosition();
    // Frames go on while the game is paused, so a clock or a position that ignored the pause would
    // have 2 s to drift.
    app->StepSeconds(2.0);
    EXPECT_FLOAT_EQ(racer.timePlayed, clock);
    EXPECT_EQ(RacerPosition(), position);

    EXPECT_TRUE(app->TapObject("pausePanelResume"));
    EXPECT_FALSE(racer.pausePanel->activeSelf());
    EXPECT_FALSE(racer.audioSource->IsPaused());
    app->StepSeconds(0.5);
    EXPECT_GT(racer.timePlayed, clock);
    EXPECT_GT(RacerPosition().y, position.y);
}

// An arrow pressed while a panel is over the race moves the panel's focus, never the racer; held
// on through "resume" it still does not steer, until it is pressed again in the race.
TEST_F(RacingRace, ArrowsPressedUnderAPanelAreThePanelsNotTheRacers) {
    // One way of putting a panel over the race, with the button that takes the panel away again.
    struct Way {
        const char* name;
        std::function<void()> pause;
        const char* resumeButton;
    };
    const std::vector<Way> ways = {
        {"pause button", [this] { EXPECT_TRUE(app->TapObject("PauseButton")); }, "pausePanelResume"},
        {"back key", [this] { app->PressKey(eKey::ESCAPE); }, "pausePanelResume"},
        {"pad's start", [this] { app->PressKey(eKey::PAUSE); }, "pausePanelResume"},
        {"quit question", [] { QuitPanel::Ask(); }, "buttonQuitNo"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new race for each way, so that no panel or speed is left from the way before.
        OpenRace();
        StepToCruising();
        Game1RacingPlayerController& racer = Racer();
        way.pause();
        app->StepFrames(1);
        ASSERT_FALSE(racer.Playing());
        const float startX = RacerPosition().x;

        for (const eKey arrow : {eKey::LEFT, eKey::RIGHT}) {
            Input::KeyDown(arrow);
            app->StepFrames(2);
            EXPECT_FALSE(racer.moveLeft || racer.moveRight);
            EXPECT_EQ(racer.leftButtonImage->sprite, racer.arrowReleasedSprite);
            EXPECT_EQ(racer.rightButtonImage->sprite, racer.arrowReleasedSprite);
            EXPECT_TRUE(KeyFocus::RingShown()) << "the panel's focus takes the arrows";
            // Leaves the loop with the right arrow still down, which the resume below depends on.
            // The left arrow goes on to be released.
            if (arrow == eKey::RIGHT) break;
            Input::KeyUp(arrow);
            app->StepFrames(1);
        }
        // Resumed by a finger while the right arrow is still held.
        EXPECT_TRUE(app->TapObject(way.resumeButton));
        app->StepSeconds(0.5);
        ASSERT_TRUE(racer.Playing());
        EXPECT_FALSE(racer.moveRight);
        // Half a second of steering would have moved the racer by 1 unit, so an unchanged x shows
        // that the held key was ignored.
        EXPECT_FLOAT_EQ(RacerPosition().x, startX);

        Input::KeyUp(eKey::RIGHT);
        app->StepFrames(1);
        // The release and a frame in between make this a new press, which does steer.
        Input::KeyDown(eKey::RIGHT);
        app->StepSeconds(0.5);
        EXPECT_TRUE(racer.moveRight);
        EXPECT_NEAR(RacerPosition().x, startX + 1.0F, 0.1F);
        // Let go before the next way opens its race, or the key would still be down there.
        Input::KeyUp(eKey::RIGHT);
        app->StepFrames(1);
    }
}

TEST_F(RacingRace, ClockShowsMinutesAndTwoDigitSeconds) {
    OpenRace();
    StepToGo();
    Game1RacingPlayerController& racer = Racer();
    // 65.7 s is one minute and 5.7 s, shown as 1:05. The frame stepped next adds about 0.02 s, too
    // little to change a digit.
    racer.timePlayed = 65.7F;
    app->StepFrames(1);
    EXPECT_EQ(racer.minutes->text, "1");
    EXPECT_EQ(racer.secondsTen->text, "0");
    EXPECT_EQ(racer.secondsOne->text, "5");
    // Rounding would give 10 here. The tens digit has to be written as 0 and not left out.
    racer.timePlayed = 9.5F;
    app->StepFrames(1);
    EXPECT_EQ(racer.minutes->text + ":" + racer.secondsTen->text + racer.secondsOne->text, "0:09");
}

class RacingFinish : public RacingSceneFixture {
protected:
    // Runs the racer over the finish line; the clock then stands still, so a test may set it.
    void CrossTheLine() {
        StepToCruising();
        PlaceRacer({0.0F, Game1RacingScene::kFinishLineY - 1.0F, 0.0F});
        // At 3 units per second the 1 unit to the line takes about a third of a second, so 2 s is
        // ample.
        app->StepUntil([] { return Racer().finishLineCrossed; }, 2.0);
        ASSERT_TRUE(Racer().finishLineCrossed);
    }
    void StepToEndPanel() {
        // The racer needs 1.5 s to stop and the panel opens 2 s after that, so it is due 3.5 s
        // after the line, well within the 6 s.
        app->StepUntil(EndPanelShows, 6.0);
        ASSERT_TRUE(EndPanelShows());
    }
};

TEST_F(RacingFinish, TheEndPanelRatesTheTimeAndShowsTheThreeStarTimeFourSecondsLater) {
    struct Case {
        float seconds;
        const char* headline;
        int stars;
    };
    // The times sit on both sides of each limit: 83.99 still earns three stars and 84.0 two, 86.99
    // still two and 87.0 one. The fraction counts for neither headline nor stars.
    for (const Case& test : {Case{65.7F, "Your Time: 1:05", 3}, Case{83.99F, "Your Time: 1:23", 3},
                             Case{84.0F, "Your Time: 1:24", 2}, Case{86.99F, "Your Time: 1:26", 2},
                             Case{87.0F, "Your Time: 1:27", 1}}) {
        OpenRace();
        CrossTheLine();
        Game1RacingPlayerController& racer = Racer();
        racer.timePlayed = test.seconds;
        StepToEndPanel();
        // Cleared once the panel is open, so that the star sounds counted below belong to this
        // case alone.
        AudioSystem::ClearRecorded();
        EXPECT_FALSE(racer.gameStarted);
        EXPECT_FLOAT_EQ(racer.timePlayed, test.seconds) << "the clock stopped at the line";
        EXPECT_EQ(CardText(3).text, test.headline);
        EXPECT_EQ(CardText(4).text, "3 Stars at: 1:23");
        EXPECT_LT(CardText(4).color.a, 1.0F);
        app->StepFrames(2);
        EXPECT_TRUE(CardAnimator().IsInState(std::to_string(test.stars) + "star")) << test.seconds;
        app->StepSeconds(3.5);
        EXPECT_EQ(Plays("starComingSound", "SoundManager"), test.stars) << test.seconds;
        EXPECT_LT(CardText(4).color.a, 1.0F);
        // About 3.5 s have passed since the panel opened. Another 0.6 s makes 4.1, just beyond the
        // four seconds after which the three-star time is fully shown.
        app->StepSeconds(0.6);
        EXPECT_FLOAT_EQ(CardText(4).color.a, 1.0F);
    }
}

TEST_F(RacingFinish, TheRacerSlowsToAStopOutOfTheStoppedCameraThenThePanelOpensTwoSecondsLater) {
    OpenRace();
    CrossTheLine();
    Game1RacingPlayerController& racer = Racer();
    EXPECT_EQ(Plays("finishSound", kSounds), 1);
    EXPECT_FALSE(racer.gameObject().GetComponent<BoxCollider2D>()->IsEnabled());
    const Vector3 camera = racer.mainCamera->transform().position();
    const float clock = racer.timePlayed;
    // 3 units per second lost at 2 per second: a stop 1.5 s after the line.
    app->StepSeconds(1.4);
    // After 1.4 s the racer has lost 2.8 of its 3 units per second and still rolls at about 0.2.
    EXPECT_GT(racer.currentSpeed, 0.0F);
    EXPECT_LT(racer.animator->speed(), 0.2F);
    app->StepSeconds(0.2);
    EXPECT_FLOAT_EQ(racer.currentSpeed, 0.0F);
    EXPECT_FLOAT_EQ(racer.animator->speed(), 0.0F);
    // The camera has stayed where it was at the line while the racer rolled on.
    EXPECT_EQ(racer.mainCamera->transform().position(), camera);
    EXPECT_FLOAT_EQ(racer.timePlayed, clock);
    // The panel two seconds after the stop at 1.5 s.
    app->StepSeconds(1.85);
    // 1.4 + 0.2 + 1.85 = 3.45 s after the line, just before the panel is due at 3.5 s. The next
    // 0.2 s goes past it.
    EXPECT_FALSE(EndPanelShows());
    app->StepSeconds(0.2);
    EXPECT_TRUE(EndPanelShows());
    EXPECT_EQ(Plays("cameraSlide", "SoundManager"), 1);
    EXPECT_FLOAT_EQ(racer.timePlayed, clock);
}

TEST_F(RacingFinish, OnlyTheFinishLineEndsTheRaceAndOnlyOnce) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    // A trigger that is not the finish line, right in the racer's way.
    GameObject& puddle = GameObject::Create("puddle");
    puddle.transform().SetPosition(RacerPosition() + Vector3(0.0F, 1.0F, 0.0F));
    auto& area = puddle.AddComponent<BoxCollider2D>();
    area.SetSize({2.0F, 0.5F});
    area.SetTrigger(true);
    app->StepSeconds(1.0);
    // Makes sure the racer really drove through the trigger, 1 unit ahead of it at the start;
    // otherwise the two checks below would prove nothing.
    EXPECT_GT(RacerPosition().y, puddle.transform().position().y);
    EXPECT_FALSE(racer.finishLineCrossed);
    EXPECT_EQ(Plays("finishSound", kSounds), 0);

    CrossTheLine();
    auto* finish = racer.finishLine->gameObject().GetComponent<BoxCollider2D>();
    // Reports the finish line a second time by hand, because the racer's own collider is switched
    // off after the first crossing.
    racer.OnTriggerEnter(*finish);
    StepToEndPanel();
    // Gives a second ending time to show itself in the sounds, and the stars time to come in.
    app->StepSeconds(4.0);
    EXPECT_EQ(Plays("finishSound", kSounds), 1);
    EXPECT_EQ(Plays("cameraSlide", "SoundManager"), 1);
    EXPECT_EQ(Plays("starComingSound", "SoundManager"), 3);
}

TEST_F(RacingFinish, BehindTheStartTheProgressBarIsEmptyNeverNegative) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    ASSERT_GT(racer.progressBarWidth, 0.0F);
    // Behind the start the distance left is greater than the whole distance, so without a lower
    // limit the bar's width would turn negative.
    PlaceRacer({0.0F, -2.0F, 0.0F});
    app->StepFrames(3);
    EXPECT_FLOAT_EQ(racer.progressFill->rect().width, 0.0F);
    PlaceRacer({0.0F, Game1RacingScene::kFinishLineY / 2.0F, 0.0F});
    app->StepFrames(3);
    // The margin of 1 percent takes up the short way the racer drives in the three frames, about
    // 0.15 units at cruising speed.
    EXPECT_NEAR(racer.progressFill->rect().width, racer.progressBarWidth / 2.0F,
                racer.progressBarWidth * 0.01F);
}

TEST(RacingProgress, TheFractionStaysWithinZeroAndOneWhateverTheDistances) {
    struct Case {
        float remaining;
        float total;
        float fraction;
    };
    // Half-way; thrown back behind the start; past the line; a finish line at the start or
    // behind it, which would divide by nothing or turn the bar around.
    for (const Case& test : {Case{50.0F, 100.0F, 0.5F}, Case{101.0F, 100.0F, 0.0F}, Case{-2.0F, 100.0F, 1.0F},
                             Case{0.0F, 0.0F, 1.0F}, Case{3.0F, -5.0F, 1.0F}}) {
        // Without limits, 1 - remaining / total would give -0.01 for 101 of 100, 1.02 for -2 of
        // 100 and 1.6 for 3 of -5. A total of zero or less counts as a finished race.
        EXPECT_FLOAT_EQ(Game1RacingPlayerController::ProgressFraction(test.remaining, test.total),
                        test.fraction)
            << test.remaining << " of " << test.total;
    }
}
