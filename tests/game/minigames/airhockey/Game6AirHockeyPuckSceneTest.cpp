#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "tests/game/minigames/airhockey/AirHockeySceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {
// The volume of the first wall clack heard, if any.
std::optional<float> FirstClackVolume() {
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && event.clip == "PuckCollision") return event.volume;
    }
    return std::nullopt;
}

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

class AirHockeyPuck : public AirHockeySceneFixture {
protected:
    void SetUp() override {
        OpenMatch();
        StepToServe();
    }

    // Sends the puck from the table's centre at a velocity and steps until a wall or a paddle
    // has been met.
    void Send(Vector2 from, Vector2 velocity) {
        Match().ball->transform().SetPosition(from);
        PuckBody().SetVelocity(velocity);
        AudioSystem::ClearRecorded();
        app->StepUntil([] { return Game6AirHockeyPuck::IsHit.Get(); }, 2.0);
    }
};

TEST_F(AirHockeyPuck, AFasterPuckIsSlowedToTheLimitInTheSameDirection) {
    Puck().MaxSpeed = 20.0F;
    // Without the puck's light drag, so that the limit is all that acts.
    PuckBody().SetLinearDrag(0.0F);
    Match().ball->transform().SetPosition({0.0F, -0.51F});
    PuckBody().SetVelocity({15.0F, 20.0F});
    app->StepFrames(2);
    const Vector2 v = PuckBody().velocity();
    EXPECT_NEAR(v.Length(), 20.0F, 1e-3F);
    EXPECT_NEAR(v.x / v.y, 0.75F, 1e-4F);
    PuckBody().SetVelocity({3.0F, 4.0F});
    app->StepFrames(2);
    EXPECT_NEAR(PuckBody().velocity().Length(), 5.0F, 1e-3F) << "a slower puck keeps its speed";
}

TEST_F(AirHockeyPuck, AWallClackIsAsLoudAsThePuckIsFastAndAPaddleMakesNone) {
    struct Case {
        float speed;
        float volume;
    };
    Puck().MaxSpeed = 40.0F;
    PuckBody().SetLinearDrag(0.0F);
    for (const Case& test : {Case{3.0F, 0.3F}, Case{0.5F, 0.1F}, Case{30.0F, 2.0F}}) {
        Game6AirHockeyPuck::IsHit = false;
        Send({2.6F, -0.51F}, {test.speed, 0.0F});
        ASSERT_TRUE(Game6AirHockeyPuck::IsHit) << test.speed;
        const std::optional<float> volume = FirstClackVolume();
        ASSERT_TRUE(volume.has_value()) << test.speed;
        EXPECT_NEAR(*volume, test.volume, 0.01F) << test.speed;
    }
    Game6AirHockeyPuck::IsHit = false;
    const Vector2 paddle = PositionOf(Child());
    Send({paddle.x, paddle.y + 1.5F}, {0.0F, -6.0F});
    EXPECT_TRUE(Game6AirHockeyPuck::IsHit) << "the paddle is the first contact";
    EXPECT_EQ(Plays("PuckCollision", kSounds), 0);
}

TEST_F(AirHockeyPuck, ATriggerThatIsNoGoalLetsThePuckThrough) {
    GameObject& other = GameObject::Create("Sprinkler");
    other.transform().SetPosition({0.0F, -0.51F});
    auto& area = other.AddComponent<BoxCollider2D>();
    area.SetSize({6.0F, 0.5F});
    area.SetTrigger(true);
    Match().ball->transform().SetPosition({0.0F, -2.0F});
    PuckBody().SetVelocity({0.0F, 4.0F});
    app->StepSeconds(1.0);
    EXPECT_GT(PositionOf(Puck()).y, 0.5F) << "the puck went on through";
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_TRUE(PuckBody().simulated());
    EXPECT_EQ(Match().scorePlayer + Match().scoreEnemy, 0);
    EXPECT_EQ(Label(Match().scoreTextPlayer), "0 / 9");
}

TEST_F(AirHockeyPuck, APuckOffTheTableOrStuckInTheComputersHalfIsServedAgainOnItsSide) {
    // Resting in a corner of the child's half: it waits there for the child.
    Game6AirHockeyPuck::IsHit = true;
    const Vector2 corner{2.6F, -4.6F};
    Match().ball->transform().SetPosition(corner);
    PuckBody().SetVelocity({});
    app->StepSeconds(5.0);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_EQ(PuckBody().position(), corner);

    // Resting in the computer's corner where its paddle does not come (switched off here).
    Computer().SetEnabled(false);
    Match().ball->transform().SetPosition({2.6F, 3.5F});
    app->StepSeconds(2.9);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    app->StepSeconds(0.2);
    EXPECT_TRUE(Game6AirHockeyPuck::WasGoal) << "three seconds still";
    app->StepSeconds(2.2);
    EXPECT_EQ(Match().ball->transform().position(), Game6AirHockeyPuck::kServeAfterPlayerGoal);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);

    // Squeezed through a wall on the child's side.
    Match().ball->transform().SetPosition({4.5F, -2.0F});
    PuckBody().SetVelocity({1.0F, 0.0F});
    app->StepFrames(3);
    EXPECT_TRUE(Game6AirHockeyPuck::WasGoal);
    app->StepSeconds(2.2);
    EXPECT_EQ(Match().ball->transform().position(), Game6AirHockeyPuck::kServeAfterAiGoal);
    EXPECT_EQ(Match().scorePlayer + Match().scoreEnemy, 0) << "no goal was counted";
}

// Behind a slanted wall, yet inside the rectangle round the whole table, a puck is off the
// table as surely as one beyond that rectangle.
TEST_F(AirHockeyPuck, APuckBehindASlantedWallIsServedAgain) {
    struct Case {
        int board;
        Vector2 behindWall;
        Vector3 servePoint;
    };
    // The 16:9 layout: the hexagon's lower right slant, and the triangle table's right wedge.
    for (const Case& test :
         {Case{1, {3.0F, -4.5F}, Game6AirHockeyPuck::kServeAfterAiGoal},
          Case{2, {3.1F, AirHockeyTable::kCentreY}, Game6AirHockeyPuck::kServeAfterPlayerGoal}}) {
        Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, test.board);
        Open(Game6AirHockeyScene::kName);
        StepToServe();
        const Boundary table = Match().tableArea;
        ASSERT_TRUE(test.behindWall.x < table.Right && test.behindWall.y > table.Down) << test.board;
        Game6AirHockeyPuck::IsHit = true;
        Match().ball->transform().SetPosition(test.behindWall);
        PuckBody().SetVelocity({});
        app->StepFrames(3);
        EXPECT_TRUE(Game6AirHockeyPuck::WasGoal) << test.board;
        app->StepSeconds(2.2);
        EXPECT_EQ(Match().ball->transform().position(), test.servePoint) << test.board;
        EXPECT_EQ(Match().scorePlayer + Match().scoreEnemy, 0) << test.board;
    }
}

TEST_F(AirHockeyPuck, TheServedPuckHasNoSpinAndNoStreakFromTheGoal) {
    PuckBody().SetAngularVelocity(720.0F);
    Score("GoalPostEnemy");
    EXPECT_NE(PuckBody().angularVelocity(), 0.0F) << "the spin it scored with";
    app->StepSeconds(2.2);
    ASSERT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_EQ(PuckBody().angularVelocity(), 0.0F);
    const TrailRenderer& trail = *Match().ball->GetComponent<TrailRenderer>();
    EXPECT_TRUE(trail.IsEnabled());
    EXPECT_LE(trail.positionCount(), 1);
}

TEST_F(AirHockeyPuck, TheBallRollsWithThePuckAndAStillPuckKeepsItsTurn) {
    Transform& spin = *Puck().sphere3D;
    Match().ball->transform().SetPosition({0.0F, -0.51F});
    PuckBody().SetVelocity({});
    app->StepFrames(5);
    const Quaternion resting = spin.rotation();
    EXPECT_TRUE(IsFinite(resting));
    EXPECT_EQ(resting, spin.rotation());
    app->StepFrames(5);
    EXPECT_EQ(spin.rotation(), resting) << "no turn without a speed";

    PuckBody().SetVelocity({2.0F, 0.0F});
    app->StepFrames(6);
    const Quaternion rolled = spin.rotation();
    EXPECT_TRUE(IsFinite(rolled));
    EXPECT_NE(rolled, resting);
    // Rolling towards +x turns the ball about the -y axis: the spot that faced the camera
    // has moved towards +x.
    const Transform& front = *Puck().ballSpots[0];
    EXPECT_GT(front.position().x, PositionOf(Puck()).x);
    EXPECT_NEAR(front.position().y, PositionOf(Puck()).y, 1e-3F);
    EXPECT_NEAR(Puck().axis.y, -2.0F, 0.1F);
    EXPECT_NEAR(Puck().angle, PuckBody().velocity().Length() * 360.0F / Puck().c, 1.0F);
}
