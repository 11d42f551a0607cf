#include "engine/core/Random.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "tests/game/minigames/airhockey/AirHockeySceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
// The normal table's side walls in the 16:9 layout, as the paddles' rays should find them.
constexpr float kSideWall = 3.2F;
constexpr float kSideLimit = kSideWall - AirHockeyTable::kWallInset;
}  // namespace

class AirHockeyPaddles : public AirHockeySceneFixture {
protected:
    void SetUp() override {
        OpenMatch();
        StepToServe();
    }

    // The longest distance the computer paddle covers in one frame over the given frames.
    float LongestComputerStep(int frames) {
        float longest = 0.0F;
        for (int frame = 0; frame < frames; ++frame) {
            const Vector2 before = PositionOf(Computer());
            app->StepFrames(1);
            longest = std::max(longest, Vector2::Distance(before, PositionOf(Computer())));
        }
        return longest;
    }
};

TEST_F(AirHockeyPaddles, TheComputerWaitsForTheFirstTouchAndHoldsStillDuringAServe) {
    const Vector2 home = PositionOf(Computer());
    EXPECT_EQ(Computer().startingPosition, home);
    // The puck lies still in the computer's half, but nothing has touched it yet.
    Match().ball->transform().SetPosition({1.0F, 1.5F});
    app->StepSeconds(2.0);
    EXPECT_FALSE(Game6AirHockeyPuck::IsHit);
    EXPECT_EQ(PositionOf(Computer()), home);

    // A first touch, against the side wall, wakes it: it goes for the puck.
    PuckBody().SetVelocity({6.0F, 0.0F});
    app->StepSeconds(0.5);
    EXPECT_TRUE(Game6AirHockeyPuck::IsHit);
    EXPECT_NE(PositionOf(Computer()), home);

    Score("GoalPostPlayer");
    const Vector2 held = PositionOf(Computer());
    app->StepSeconds(2.1);
    EXPECT_EQ(PositionOf(Computer()), held) << "still while the puck is served";
    app->StepSeconds(0.5);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_NE(PositionOf(Computer()), held);
}

TEST_F(AirHockeyPaddles, TheComputerRushesInItsOwnHalfAndShadowsSlowlyInTheChilds) {
    Computer().MaxMovementSpeed = 8.0F;
    Game6AirHockeyPuck::IsHit = true;
    PuckBody().SetLinearDrag(0.0F);
    // Still in the computer's half, beyond its area's right side: chased to that side.
    Match().ball->transform().SetPosition({3.0F, 3.4F});
    app->StepFrames(2);
    EXPECT_FLOAT_EQ(Computer().targetPosition.x, Computer().playerBoundary.Right);
    EXPECT_FLOAT_EQ(Computer().targetPosition.y, 3.4F);
    EXPECT_LE(LongestComputerStep(20), 0.16F + 1e-4F);
    EXPECT_GT(PositionOf(Computer()).x, 0.5F);

    // In the child's half: one offset for the visit, back on the home line at a tenth to
    // three tenths of the top speed.
    Random::ScriptNextFloats({0.75F});
    Match().ball->transform().SetPosition({-1.0F, -3.0F});
    PuckBody().SetVelocity({});
    EXPECT_LE(LongestComputerStep(30), 0.048F + 1e-4F);
    EXPECT_FALSE(Computer().isFirstTimeInOpponentsHalf);
    EXPECT_FLOAT_EQ(Computer().offsetXFromTarget, 0.75F);
    EXPECT_FLOAT_EQ(Computer().targetPosition.x, -0.25F);
    EXPECT_FLOAT_EQ(Computer().targetPosition.y, Computer().startingPosition.y);
}

TEST_F(AirHockeyPaddles, APuckBesideAPaddleLeavesItsSideLimitsAtTheWalls) {
    const Vector2 child = PositionOf(Child());
    Match().ball->transform().SetPosition({child.x + 1.0F, child.y});
    app->StepFrames(2);
    EXPECT_FLOAT_EQ(Child().playerBoundary.Right, kSideLimit);
    EXPECT_FLOAT_EQ(Child().playerBoundary.Left, -kSideLimit);

    Game6AirHockeyPuck::IsHit = true;
    const Vector2 computer = PositionOf(Computer());
    Match().ball->transform().SetPosition({computer.x - 1.0F, computer.y});
    PuckBody().SetVelocity({});
    app->StepFrames(1);
    EXPECT_FLOAT_EQ(Computer().playerBoundary.Left, -kSideLimit);
    EXPECT_FLOAT_EQ(Computer().playerBoundary.Right, kSideLimit);
}

TEST_F(AirHockeyPaddles, OnASlantedTableTheSidesFollowTheWallsAtThePaddlesHeight) {
    Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, 1);
    Open(Game6AirHockeyScene::kName);
    StepToServe();
    ASSERT_TRUE(Match().holderHex->activeSelf());
    const Boundary start = Child().playerBoundary;
    const Vector2 at = PositionOf(Child());
    Press(at);
    Drag({at.x, Child().playerBoundary.Up}, 6);
    // Nearer the centre line the hexagon is wider.
    EXPECT_GT(Child().playerBoundary.Right, start.Right + 0.3F);
    EXPECT_FLOAT_EQ(Child().playerBoundary.Left, -Child().playerBoundary.Right);
    Release({at.x, Child().playerBoundary.Up});
}

namespace {
struct Flick {
    float unitsPerFrame;
    float degrees;
};

std::string FlickName(const ::testing::TestParamInfo<Flick>& info) {
    const auto tenths = static_cast<int>(std::lround(info.param.unitsPerFrame * 10.0F));
    return "Tenths" + std::to_string(tenths) + "At" + std::to_string(static_cast<int>(info.param.degrees));
}
}  // namespace

class AirHockeyFlick : public AirHockeySceneFixture, public ::testing::WithParamInterface<Flick> {};

// However fast the finger sweeps the paddle through a still puck, the puck is struck: a
// paddle that jumps past it between two steps must still meet it.
TEST_P(AirHockeyFlick, APaddleSweptThroughAStillPuckStrikesIt) {
    const Flick flick = GetParam();
    OpenMatch();
    StepToServe();
    const Boundary area = Child().playerBoundary;
    const Vector2 puck{0.0F, (area.Up + area.Down) * 0.5F};
    Match().ball->transform().SetPosition({puck.x, puck.y, 0.0F});
    PuckBody().SetVelocity({});
    const float radians = flick.degrees * std::numbers::pi_v<float> / 180.0F;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // From well behind the puck to well past it, inside the child's area.
    const float reach = std::min((area.Up - area.Down) * 0.5F, area.Right) - 0.05F;
    const Vector2 from = puck - direction * reach;
    Child().transform().SetPosition({from.x, from.y, 0.0F});
    Press(from);
    app->StepFrames(3);
    ASSERT_LT(PuckBody().velocity().Length(), 0.01F) << "the puck is struck before the flick";
    const int frames = std::max(1, static_cast<int>(std::ceil(2.0F * reach / flick.unitsPerFrame)));
    for (int frame = 1; frame <= frames; ++frame) {
        const float travelled = std::min(2.0F * reach, flick.unitsPerFrame * static_cast<float>(frame));
        Drag(from + direction * travelled, 1);
    }
    app->StepFrames(3);
    EXPECT_GT(Vector2::Distance(PuckBody().position(), puck), 0.1F) << "the puck was never struck";
    Release(from + direction * 2.0F * reach);
}

INSTANTIATE_TEST_SUITE_P(FingerSpeeds, AirHockeyFlick, ::testing::ValuesIn([] {
                             std::vector<Flick> flicks;
                             for (const float speed : {0.5F, 1.0F, 1.5F, 2.0F, 3.0F, 4.0F}) {
                                 for (const float degrees : {0.0F, 37.0F, 90.0F, 135.0F, 200.0F, 270.0F})
                                     flicks.push_back({speed, degrees});
                             }
                             return flicks;
                         }()),
                         FlickName);
