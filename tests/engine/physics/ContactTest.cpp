/*
 * Builds small scenes of boxes and discs, steps the app, and compares the contact messages each
 * object heard with an exact list, so that a repeated, missing or misplaced message fails.
 * ContactLog keeps those messages as text such as "enter Goal" or "hit Wall", along with the
 * collisions themselves. Objects are moved by their Transform each frame, by MovePosition each
 * physics step, or by a velocity. The later tests leave contacts aside and check simulation,
 * gravity and the speed clamp.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestObjects.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
// Moves its object by its Transform at a fixed speed each frame, as the maze pieces move.
class Walker final : public Behaviour {
public:
    // A velocity in units per second: Update scales it by the frame's time, so {2, 0, 0} covers
    // two units in a second at any frame rate.
    Vector3 step;
    void Update() override { transform().Translate(step * Time::DeltaTime()); }
};

// Moves its body towards a point with MovePosition each physics step.
class Pusher final : public Behaviour {
public:
    Vector2 target;
    float speed = 3.0F;
    void FixedUpdate() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        // MoveTowards caps the move at speed times the step, so 3 units a second with steps of
        // 0.02 s gives at most 0.06 a step, and the body stops on the target instead of passing
        // it. The object must carry a Rigidbody2D.
        body->MovePosition(Vector2::MoveTowards(body->position(), target, speed * Time::FixedDeltaTime()));
    }
};
}  // namespace

// The parameter is the body type of the moving piece, so one scenario runs for each type. The
// plain tests that share this name do not use the fixture.
class TriggerContact : public ::testing::TestWithParam<eBodyType> {};

TEST_P(TriggerContact, MovedPieceEntersAndLeavesATriggerOnce) {
    EngineTestApp app;
    GameObject& goal = MakeBox("Goal", {2, 0}, {1, 1}, true);
    auto& goalLog = goal.AddComponent<ContactLog>();
    GameObject& pig = MakeDisc("Pig", {0, 0}, 0.3F, GetParam());
    pig.AddComponent<Walker>().step = {2, 0, 0};
    auto& pigLog = pig.AddComponent<ContactLog>();
    // The goal spans x = 1.5 to 2.5 and the pig's radius is 0.3, so at 2 units a second they
    // overlap from x = 1.2 (0.6 s) to x = 2.8 (1.4 s). After 1 s the pig is at 2, inside; after
    // 2.5 s it is at 5, well clear.
    app.StepSeconds(1.0);
    EXPECT_EQ(pigLog.entries, (std::vector<std::string>{"enter Goal"}));
    EXPECT_EQ(goalLog.entries, (std::vector<std::string>{"enter Pig"}));
    app.StepSeconds(1.5);
    EXPECT_EQ(pigLog.entries, (std::vector<std::string>{"enter Goal", "exit Goal"}));
    EXPECT_EQ(goalLog.entries, (std::vector<std::string>{"enter Pig", "exit Pig"}));
    EXPECT_NEAR(pig.transform().position().x, 5.0F, 0.05F);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, TriggerContact,
                         ::testing::Values(eBodyType::DYNAMIC, eBodyType::KINEMATIC),
                         [](const ::testing::TestParamInfo<eBodyType>& testCase) {
                             // GoogleTest appends this text to the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(testCase.param == eBodyType::DYNAMIC ? "Dynamic"
                                                                                     : "Kinematic");
                         });

TEST(TriggerContact, ScalingAColliderInsideATriggerIsNoExitAndEnter) {
    EngineTestApp app;
    MakeBox("Cell", {0, 0}, {2, 2}, true);
    GameObject& piece = MakeDisc("Piece", {0, 0}, 0.3F, eBodyType::DYNAMIC);
    auto& log = piece.AddComponent<ContactLog>();
    app.StepFrames(3);
    for (int i = 0; i < 10; ++i) {
        // The scale grows from 1 to 1.45, so the radius goes from 0.3 to 0.435 and stays well
        // inside the 2 x 2 cell. Any change to the shape must keep the contact that already
        // exists.
        piece.transform().SetLocalScale(Vector3::One() * (1.0F + 0.05F * static_cast<float>(i)));
        app.StepFrames(2);
    }
    EXPECT_EQ(log.entries, (std::vector<std::string>{"enter Cell"}));
}

TEST(TriggerContact, DestroyedObjectHearsNothingAndTheOtherHearsTheExit) {
    EngineTestApp app;
    GameObject& cell = MakeBox("Cell", {0, 0}, {1, 1}, true);
    auto& cellLog = cell.AddComponent<ContactLog>();
    GameObject& pig = MakeDisc("Pig", {0, 0}, 0.3F, eBodyType::DYNAMIC);
    auto& pigLog = pig.AddComponent<ContactLog>();
    app.StepFrames(3);
    ASSERT_EQ(pigLog.entries, (std::vector<std::string>{"enter Cell"}));
    cellLog.entries.clear();
    GameObject::Destroy(cell);
    app.StepFrames(3);
    // The pig still hears the exit by the cell's name, although the cell was destroyed rather than
    // moved away.
    EXPECT_EQ(pigLog.entries, (std::vector<std::string>{"enter Cell", "exit Cell"}));
    EXPECT_EQ(GameObject::Find("Cell"), nullptr);
}

TEST(TriggerContact, DeactivationEndsTheContactAndActivationBeginsItAgain) {
    EngineTestApp app;
    GameObject& cell = MakeBox("Cell", {0, 0}, {1, 1}, true);
    auto& cellLog = cell.AddComponent<ContactLog>();
    GameObject& pig = MakeDisc("Pig", {0, 0}, 0.3F, eBodyType::DYNAMIC);
    auto& pigLog = pig.AddComponent<ContactLog>();
    app.StepFrames(3);
    pig.SetActive(false);
    app.StepFrames(3);
    pig.SetActive(true);
    app.StepFrames(3);
    // The pig hears nothing while it is inactive.
    EXPECT_EQ(pigLog.entries, (std::vector<std::string>{"enter Cell", "enter Cell"}));
    // The cell stays active and hears both ends of the contact. The pig hears two enters with no
    // exit between them, so code that counts enters against exits cannot rely on an exit when its
    // own object is deactivated.
    EXPECT_EQ(cellLog.entries, (std::vector<std::string>{"enter Pig", "exit Pig", "enter Pig"}));
}

TEST(CollisionContact, DiscHittingAWallGetsPointsAndNormalsOnBothSides) {
    EngineTestApp app;
    GameObject& wall = MakeBox("Wall", {2, 0}, {0.2F, 4.0F});
    auto& wallLog = wall.AddComponent<ContactLog>();
    GameObject& disc = MakeDisc("Disc", {0, 0}, 0.5F, eBodyType::DYNAMIC);
    auto& discLog = disc.AddComponent<ContactLog>();
    // The disc's edge starts at x = 0.5 and the wall's face is at 1.9, so at 5 units a second they
    // meet after about 0.28 s, within the half second stepped.
    disc.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    app.StepSeconds(0.5);
    ASSERT_EQ(discLog.entries, (std::vector<std::string>{"hit Wall"}));
    ASSERT_EQ(wallLog.entries, (std::vector<std::string>{"hit Disc"}));
    const Collision2D& seenByDisc = discLog.collisions.front();
    ASSERT_EQ(seenByDisc.contactCount(), 1);
    // The wall's face is at x = 1.9; the contact lies between it and the disc's edge.
    EXPECT_NEAR(seenByDisc.GetContact(0).point.x, 1.9F, 0.03F);
    EXPECT_NEAR(seenByDisc.GetContact(0).point.y, 0.0F, 1e-3F);
    // The normal points towards the object that hears the message: -1 for the disc on the left of
    // the wall, +1 for the wall.
    EXPECT_NEAR(seenByDisc.GetContact(0).normal.x, -1.0F, 1e-4F);
    // Here otherCollider is the listener's own collider, whereas gameObject() and rigidbody()
    // below give the other party.
    EXPECT_EQ(seenByDisc.otherCollider, disc.GetComponent<Collider2D>());
    // The other's velocity minus the listener's, as it was before the impact: 0 - 5 = -5.
    EXPECT_NEAR(seenByDisc.relativeVelocity.x, -5.0F, 0.01F);
    const Collision2D& seenByWall = wallLog.collisions.front();
    EXPECT_NEAR(seenByWall.GetContact(0).normal.x, 1.0F, 1e-4F);
    EXPECT_EQ(&seenByWall.gameObject(), &disc);
    EXPECT_EQ(seenByWall.rigidbody(), disc.GetComponent<Rigidbody2D>());
}

TEST(CollisionContact, KinematicPaddleMovedOntoARestingPuckPushesIt) {
    EngineTestApp app;
    GameObject& puck = MakeDisc("Puck", {0, 0}, 0.3F, eBodyType::DYNAMIC);
    auto& puckLog = puck.AddComponent<ContactLog>();
    GameObject& paddle = MakeDisc("Paddle", {-2, 0}, 0.5F, eBodyType::KINEMATIC);
    // The centres must come within 0.5 + 0.3 = 0.8 for a hit, which happens with the paddle at x =
    // -0.8, after 0.4 s. After the full second it is at 1, still short of its target.
    paddle.AddComponent<Pusher>().target = {3, 0};
    app.StepSeconds(1.0);
    EXPECT_EQ(puckLog.entries, (std::vector<std::string>{"hit Paddle"}));
    auto* body = puck.GetComponent<Rigidbody2D>();
    // The puck has to take on about the paddle's 3 units a second, so the push must come from the
    // distance MovePosition covers, since the paddle's own velocity reads zero.
    EXPECT_GT(body->velocity().x, 2.9F);
    EXPECT_NEAR(body->velocity().y, 0.0F, 1e-3F);
    EXPECT_GT(puck.transform().position().x, 0.5F);
    // The paddle itself follows its moves exactly and keeps no velocity of its own.
    EXPECT_NEAR(paddle.transform().position().x, 1.0F, 1e-3F);
    EXPECT_EQ(paddle.GetComponent<Rigidbody2D>()->velocity(), Vector2::Zero());
}

TEST(Rigidbody, BodyOutOfTheSimulationNeitherMovesNorIsHit) {
    EngineTestApp app;
    GameObject& puck = MakeDisc("Puck", {0, 0}, 0.5F, eBodyType::DYNAMIC);
    auto* body = puck.GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    app.StepFrames(3);
    body->SetVelocity({});
    body->SetSimulated(false);
    // A position set while the body is out must hold once it is back: x stays 0, not where the
    // first three frames had carried it.
    puck.transform().SetPosition({0, -1.32F, 0});
    app.StepSeconds(1.0);
    // Leaving the simulation hides the collider from ray casts as well as from contacts.
    EXPECT_FALSE(Physics2D::Raycast({-3, -1.32F}, {1, 0}));
    body->SetSimulated(true);
    body->SetVelocity({0, 2});
    // Three frames are 0.05 s, enough for two physics steps of 0.02 s to lift the puck.
    app.StepFrames(3);
    EXPECT_NEAR(puck.transform().position().x, 0.0F, 1e-5F);
    EXPECT_GT(puck.transform().position().y, -1.32F);
    EXPECT_TRUE(Physics2D::Raycast({-3, puck.transform().position().y}, {1, 0}));
}

TEST(Rigidbody, GravityPullsOnlyWhenTheSceneSetsIt) {
    EngineTestApp app;
    GameObject& stone = MakeDisc("Stone", {0, 0}, 0.5F, eBodyType::DYNAMIC);
    stone.GetComponent<Rigidbody2D>()->SetGravityScale(1.0F);
    app.StepSeconds(0.5);
    // An exact comparison, because without scene gravity a gravity scale of 1 must add nothing at
    // all.
    EXPECT_EQ(stone.transform().position().y, 0.0F);
    Physics2D::SetGravity({0, -10});
    app.StepSeconds(0.5);
    // Free fall for 0.5 s at 10 gives about 1.25 units, so -0.5 is a loose bound that does not
    // depend on how steps are summed.
    EXPECT_LT(stone.transform().position().y, -0.5F);
}

TEST(Physics2D, ClampSpeedKeepsTheDirection) {
    struct Case {
        Vector2 velocity;
        float limit;
        Vector2 expected;
    };
    // {15, 20} has length 25 and is scaled by 20 / 25 = 0.8 to {12, 16}. {3, 4} has length 5,
    // below the limit, and is unchanged. The zero vector must come back as zero, not as the result
    // of a division by its length.
    const Case cases[] = {
        {{15, 20}, 20, {12, 16}},
        {{-25, 0}, 20, {-20, 0}},
        {{3, 4}, 20, {3, 4}},
        {{0, 0}, 20, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vector2 clamped = Physics2D::ClampSpeed(c.velocity, c.limit);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-4F);
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-4F);
    }
}
