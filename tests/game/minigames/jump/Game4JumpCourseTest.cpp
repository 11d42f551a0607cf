/*
 * Builds climbs straight from a controller, without loading the game's scene, and checks the
 * course that comes out when the inputs are odd. BuildClimb fills in the usual templates, lets the
 * test change them, and the course is there once it returns. The layouts that matter are scripted
 * as pairs of random draws, a template and then a picture for each set. Each test needs a live
 * TestApp before it calls BuildClimb, and a hop is asked for after the countdown has been stepped
 * through.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"
#include "game/minigames/jump/Game4JumpTemplates.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The course the controller builds from what its scene gives it, including what a scene
// could get wrong: a set count out of range, too few templates, empty lists.
namespace {
using eJumpState = Game4JumpGameplayController::eJumpState;

// The scope stays open until the function returns, so setUp changes the inputs before the course
// is built from them. Changing numberOfSets or the templates on the returned controller would come
// too late.
Game4JumpGameplayController& BuildClimb(const std::function<void(Game4JumpGameplayController&)>& setUp) {
    const World::ConstructionScope scope;
    GameObject& pig = GameObject::Create("Player");
    auto& climb = GameObject::Create("climb").AddComponent<Game4JumpGameplayController>();
    climb.player = &pig.transform();
    climb.blockSetHolder = &GameObject::Create("blockSetHolder").transform();
    climb.blockSetTemplates = Game4JumpTemplates::BlockSets();
    climb.blockSprites = Game4JumpTemplates::BlockSprites();
    climb.enemies = Game4JumpTemplates::Enemies();
    climb.princessTemplate = &Game4JumpTemplates::BuildPrincess;
    // Runs after the defaults are in place, so a test states just what differs, for example
    // clearing one list.
    setUp(climb);
    return climb;
}

// Until "go", then one short hop.
void CountDownAndHop(TestApp& app, Game4JumpGameplayController& climb) {
    // A hop asked for during the countdown is refused, so the wait has to outlast it. The second
    // after the jump leaves room for the landing.
    app.StepSeconds(6.2);
    climb.PlayerJump(1);
    app.StepSeconds(1.0);
}

// One row of the range check: the count asked for, the number of sets expected, and whether the
// log must mention the correction.
struct SetCountCase {
    std::int32_t numberOfSets;
    std::size_t built;
    bool logged;
};
}  // namespace

// The bounds are 2 and 200: 0, -5 and 1 all give 2 sets, and 1,000,000 gives 200. Counts already
// inside the range, such as 2 and 30, pass through without a log entry.
TEST(JumpCourse, SetCountsOutOfRangeAreBoundedAndLogged) {
    for (const SetCountCase& test :
         {SetCountCase{0, 2, true}, SetCountCase{-5, 2, true}, SetCountCase{1, 2, true},
          SetCountCase{2, 2, false}, SetCountCase{30, 30, false}, SetCountCase{1'000'000, 200, true}}) {
        // A new app for each case keeps the log checks apart: the rows that expect no entry follow
        // rows that wrote one.
        TestApp app;
        Game4JumpGameplayController& climb =
            BuildClimb([&test](Game4JumpGameplayController& made) { made.numberOfSets = test.numberOfSets; });
        ASSERT_EQ(climb.instantiatedBlocks.size(), test.built) << test.numberOfSets;
        EXPECT_EQ(climb.instantiatedBlocks.back()->name(), "BlockSetFinal-2") << test.numberOfSets;
        EXPECT_EQ(TestApp::LogContains("numberOfSets"), test.logged) << test.numberOfSets;
        EXPECT_GT(climb.totalDistance, 0.0F);
    }
}

TEST(JumpCourse, WithFewerThanThreeTemplatesTheLastOneIsTheFinalSet) {
    TestApp app;
    // Three sets take two draws each, so six zeros ask for "-3" every time. The last set still
    // comes out as "-4", because the end of the course takes the last template whatever was drawn.
    Random::ScriptNextInts({0, 0, 0, 0, 0, 0});
    Game4JumpGameplayController& climb = BuildClimb([](Game4JumpGameplayController& made) {
        made.blockSetTemplates.resize(2);
        made.numberOfSets = 3;
    });
    ASSERT_EQ(climb.instantiatedBlocks.size(), 3U);
    EXPECT_EQ(climb.instantiatedBlocks[0]->name(), "BlockSet-3");
    EXPECT_EQ(climb.instantiatedBlocks.back()->name(), "BlockSet-4");
    EXPECT_TRUE(TestApp::LogContains("Only 2 block-set templates"));
    ASSERT_NE(climb.princess, nullptr);

    CountDownAndHop(app, climb);
    EXPECT_EQ(climb.state(), eJumpState::READY);
}

// With nothing to stand on the controller never leaves COUNTDOWN, even after the time at which
// "go" would come, so the hop request changes neither the state nor the pig's position.
TEST(JumpCourse, WithoutTemplatesThereIsNoCourseAndNoHop) {
    TestApp app;
    Game4JumpGameplayController& climb =
        BuildClimb([](Game4JumpGameplayController& made) { made.blockSetTemplates.clear(); });
    EXPECT_TRUE(climb.instantiatedBlocks.empty());
    EXPECT_EQ(climb.princess, nullptr);
    EXPECT_TRUE(TestApp::LogContains("no block-set templates"));
    const Vector3 start = climb.player->position();
    CountDownAndHop(app, climb);
    EXPECT_EQ(climb.state(), eJumpState::COUNTDOWN);
    EXPECT_EQ(climb.player->position(), start);
}

// With fewer sets than a set has children, the holder's child count tells nothing: a final
// template met early in a short course is a set like any other, not the end.
TEST(JumpCourse, AnEarlyFinalTemplateInAShortCourseIsAnOrdinarySet) {
    TestApp app;
    // Template and picture per set: "-2", the final template, "-2", then the final set.
    Random::ScriptNextInts({3, 0, 2, 0, 3, 0, 0, 0});
    Game4JumpGameplayController& climb =
        BuildClimb([](Game4JumpGameplayController& made) { made.numberOfSets = 4; });
    ASSERT_EQ(climb.instantiatedBlocks.size(), 4U);
    GameObject& early = *climb.instantiatedBlocks[1];
    ASSERT_EQ(early.name(), "BlockSetFinal-2");
    app.StepSeconds(6.2);
    // The length of the hop and the index of the set it should land in.
    struct HopCase {
        int distance;
        std::size_t set;
    };
    // Onto the first set's second block, the early set's root, its second block, the third set.
    for (const HopCase& hop : {HopCase{1, 0}, HopCase{2, 1}, HopCase{1, 1}, HopCase{2, 2}}) {
        climb.PlayerJump(hop.distance);
        app.StepSeconds(1.0);
        ASSERT_EQ(climb.state(), eJumpState::READY) << "to set " << hop.set;
        GameObject& set = *climb.instantiatedBlocks[hop.set];
        EXPECT_EQ(climb.currentSet(), &set) << "to set " << hop.set;
        EXPECT_EQ(climb.playerCurrBlockSet, &set.GetChild(set.childCount() - 1).transform())
            << "to set " << hop.set;
    }
    // The princess's first child shows on arrival. Still hidden here, it proves that landing on
    // the early final template did not end the climb.
    EXPECT_FALSE(climb.princess->GetChild(0).activeSelf());
}

TEST(JumpCourse, EmptyListsOfPicturesAndEnemiesLeaveAPlayableClimb) {
    TestApp app;
    Game4JumpGameplayController& climb = BuildClimb([](Game4JumpGameplayController& made) {
        made.blockSprites.clear();
        made.playerSprites.clear();
        made.enemies.clear();
        made.princessTemplate = nullptr;
    });
    for (const SpriteRenderer* block :
         climb.instantiatedBlocks[0]->GetComponentsInChildren<SpriteRenderer>()) {
        // With no pictures to choose from, the blocks of the first set carry the grass picture.
        EXPECT_EQ(block->sprite, "Jump/BlockGrass");
    }
    EXPECT_EQ(climb.princess, nullptr);
    // Every roll would bring an enemy, were there one.
    Random::ScriptNextInts(std::deque<int>(50, 0));
    CountDownAndHop(app, climb);
    EXPECT_EQ(climb.state(), eJumpState::READY);
    EXPECT_EQ(climb.lives, 3);
}

TEST(JumpCourse, ProgressRunsFromTheStartToTheFinalSetAndACourseOfNoLengthIsFull) {
    TestApp app;
    Game4JumpGameplayController& climb = BuildClimb([](Game4JumpGameplayController&) {});
    // ProgressAt takes the pig's position, which lies playerYoffset above the block it stands on.
    // The finish is a block position, so it needs the same lift to give exactly 1.
    const Vector3 lift{0.0F, climb.playerYoffset, 0.0F};
    EXPECT_FLOAT_EQ(climb.ProgressAt(climb.player->position()), 0.0F);
    EXPECT_FLOAT_EQ(climb.ProgressAt(climb.finishPos + lift), 1.0F);
    // With no distance to measure against, progress has to be 1 even at the start, so the bar
    // shows full.
    climb.totalDistance = 0.0F;
    EXPECT_FLOAT_EQ(climb.ProgressAt(climb.player->position()), 1.0F);
}
