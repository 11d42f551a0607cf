/*
 * Stages crashes by placing a steady dragon against the racer's side and follows the throw, the
 * standstill and the speed-up frame by frame. CrashFrom is the shared step: it returns once a new
 * hit sound has been recorded, so the tests can take the time right after it as the moment of the
 * crash. The racer must be driving first, which is why each test calls StepToCruising before it.
 * The later tests add a second crash, the finish line and the edge of the road to the same
 * sequence.
 */
#include "engine/core/Time.h"
#include "tests/game/minigames/racing/RacingSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The steady dragon: it never changes lane, so only the test moves it.
constexpr int kSteadyDragon = 1;
// Closer than the two boxes' half-widths added up: they touch at once.
constexpr float kTouching = 0.7F;

bool Upright(const Transform& transform) { return transform.rotation() == Quaternion::Identity(); }
}  // namespace

class RacingCrash : public RacingSceneFixture {
protected:
    // Puts a steady dragon against the racer's side (-1 left, +1 right) and steps to the crash.
    void CrashFrom(float side) {
        const Vector3 racer = RacerPosition();
        // Counted beforehand rather than taken as zero, because a test may crash more than once.
        const int crashes = Plays("hitSound", kSounds);
        // With the racer at x 0, side -1 puts the dragon at x -0.7, at the racer's own height.
        PlaceEnemy(kSteadyDragon, {racer.x + side * kTouching, racer.y, 0.0F});
        app->StepUntil([crashes] { return Plays("hitSound", kSounds) != crashes; },
                       10 * EngineTestApp::kFrameSeconds);
        // Fails both when the ten frames ran out without a crash and when one contact played the
        // sound twice. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(Plays("hitSound", kSounds), crashes + 1);
        ASSERT_TRUE(Racer().hit);
    }
};

TEST_F(RacingCrash, AnEnemyOnTheLeftThrowsTheRacerRightAndBackThenItStandsASecondAndSpeedsUp) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    const Vector3 before = RacerPosition();
    CrashFrom(-1.0F);
    const double crashed = Time::Now();
    EXPECT_EQ(Plays("hitSound", kSounds), 1);
    EXPECT_FLOAT_EQ(racer.currentSpeed, 0.0F);
    EXPECT_FLOAT_EQ(racer.animator->speed(), 0.0F);

    app->StepSeconds(0.5);
    EXPECT_FALSE(Upright(racer.transform())) << "shaken";
    app->StepSeconds(0.45);
    EXPECT_TRUE(racer.hit);
    EXPECT_NEAR(RacerPosition().x, before.x + 0.75F, 0.1F);
    EXPECT_NEAR(RacerPosition().y, before.y - 0.5F, 0.15F);

    app->StepSeconds(0.1);
    EXPECT_FALSE(racer.hit);
    EXPECT_TRUE(Upright(racer.transform()));
    EXPECT_GT(racer.currentSpeed, 0.0F);
    // The animation comes back in ten steps of 0.1 s, the speed in 1.5 s.
    app->StepSeconds(crashed + 1.45 - Time::Now());
    // Five of the ten steps are done by now, 5 x 0.1 = 0.5. The waits are counted from the crash,
    // so rounding to whole frames does not add up, and they end between two steps.
    EXPECT_NEAR(racer.animator->speed(), 0.5F, 1e-4F);
    EXPECT_LT(racer.currentSpeed, racer.speed);
    app->StepSeconds(crashed + 1.95 - Time::Now());
    EXPECT_FLOAT_EQ(racer.animator->speed(), 1.0F);
    app->StepSeconds(crashed + 2.45 - Time::Now());
    // The speed-up begins 1 s after the crash and takes 1.5 s, so it ends at 2.5 s: not yet done
    // at 2.45 s, done at 2.55 s.
    EXPECT_LT(racer.currentSpeed, racer.speed);
    app->StepSeconds(0.1);
    EXPECT_EQ(racer.currentSpeed, racer.speed);
    EXPECT_EQ(Plays("hitSound", kSounds), 1);
}

TEST_F(RacingCrash, ASecondCrashDuringTheFirstGivesOneRecoveryAndAnUprightRacer) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    CrashFrom(-1.0F);
    const double first = Time::Now();
    app->StepSeconds(0.3);
    const Vector3 thrown = RacerPosition();
    CrashFrom(1.0F);
    EXPECT_EQ(Plays("hitSound", kSounds), 2);

    // The first crash's second is over, the second's is not: the racer still stands.
    app->StepSeconds(first + 1.2 - Time::Now());
    // The second crash came at least 0.3 s after the first, so its second ends no sooner than 1.3
    // s. At 1.2 s a recovery left over from the first crash would already have cleared hit.
    EXPECT_TRUE(racer.hit);
    EXPECT_FLOAT_EQ(racer.currentSpeed, 0.0F);
    EXPECT_LT(RacerPosition().x, thrown.x) << "thrown left by the second crash";

    // From its end on, one steady speed-up, never back to a standstill.
    app->StepUntil([&racer] { return !racer.hit; }, 20 * EngineTestApp::kFrameSeconds);
    ASSERT_FALSE(racer.hit);
    float last = racer.currentSpeed;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        app->StepFrames(1);
        // Two recoveries running side by side would show here as a drop from one frame to the
        // next.
        EXPECT_GE(racer.currentSpeed, last) << "frame " << frame;
        last = racer.currentSpeed;
    }
    EXPECT_EQ(racer.currentSpeed, racer.speed);
    EXPECT_FLOAT_EQ(racer.animator->speed(), 1.0F);
    EXPECT_TRUE(Upright(racer.transform()));
    EXPECT_FALSE(racer.hit);
}

TEST_F(RacingCrash, ACrashJustBeforeTheLineStillEndsWithThePanelAndTheClockStoppedAtTheLine) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    // The throw back of about 0.5 leaves some 2.1 units to the line. Speeding up to 3 units per
    // second in 1.5 s covers 2.25, so the racer gets there just before full speed.
    PlaceRacer({0.0F, Game1RacingScene::kFinishLineY - 1.6F, 0.0F});
    app->StepFrames(1);
    CrashFrom(-1.0F);
    app->StepUntil([&racer] { return racer.finishLineCrossed; }, 5.0);
    ASSERT_TRUE(racer.finishLineCrossed);
    EXPECT_LT(racer.currentSpeed, racer.speed) << "still speeding up at the line";
    const float atTheLine = racer.timePlayed;

    float last = racer.currentSpeed;
    for (int frame = 0; frame < 60 * 5 && !EndPanelShows(); ++frame) {
        app->StepFrames(1);
        // From the line on the speed may only fall. A speed-up from the crash that kept running
        // would raise it again and could hold back the panel.
        EXPECT_LE(racer.currentSpeed, last);
        last = racer.currentSpeed;
    }
    ASSERT_TRUE(EndPanelShows());
    EXPECT_FLOAT_EQ(racer.currentSpeed, 0.0F);
    EXPECT_FLOAT_EQ(racer.timePlayed, atTheLine);
    EXPECT_EQ(CardText(3).text, "Your Time: " + Game1RacingPlayerController::TimeText(atTheLine));
}

TEST_F(RacingCrash, AHeldArrowKeepsTheRacerOnTheRoadAndAThrowNeverLeavesIt) {
    OpenRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    const float startY = RacerPosition().y;
    Input::KeyDown(eKey::RIGHT);
    app->StepSeconds(20.0);
    EXPECT_FLOAT_EQ(RacerPosition().x, racer.roadHalfWidth);
    EXPECT_LT(racer.roadHalfWidth, Game1RacingScene::kRoadHalfWidth);
    // 20 s at 3 units per second make 60 units, so 55 leaves little room for any slowing at the
    // edge.
    EXPECT_GT(RacerPosition().y, startY + 55.0F) << "running along the edge at full speed";
    EXPECT_FALSE(racer.hit) << "the edge is not solid";

    // The right arrow is still down and the dragon comes from the left, so both push the racer
    // outwards while it is already at its limit.
    CrashFrom(-1.0F);
    app->StepSeconds(1.0);
    EXPECT_LE(RacerPosition().x, racer.roadHalfWidth);
    Input::KeyUp(eKey::RIGHT);
    Input::KeyDown(eKey::LEFT);
    app->StepSeconds(20.0);
    EXPECT_FLOAT_EQ(RacerPosition().x, -racer.roadHalfWidth);
    Input::KeyUp(eKey::LEFT);
}
