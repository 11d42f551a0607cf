/*
 * Checks how an enemy walks the tiles of a small maze and what happens when a piece touches it.
 * The enemy stands for its thinking delay, picks an open side, travels to the next tile, runs on
 * through corners and stops at junctions and dead ends. Most tests step the game until its moving
 * flag changes and then read direction and position; random picks are seeded, scripted or counted
 * over many visits. The last test puts an enemy into a real level and follows the hit through to
 * the restart.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/EnemyController.h"
#include "game/maze/HazardTemplates.h"
#include "game/services/SoundManager.h"
#include "tests/engine/physics/PhysicsTestObjects.h"
#include "tests/game/maze/HazardTestMaze.h"
#include "tests/game/maze/MazeSceneFixture.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using HazardTestMaze::Cell;
using HazardTestMaze::IsOn;

namespace {
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kLeft{-1, 0, 0};
constexpr Vector3 kRight{1, 0, 0};

// The enemy is caught from inside the build callback, and its pointer is read only after the build
// has returned. A large thinking delay makes an enemy that stands still for the whole test.
EnemyController& AddEnemy(GridCell cell, float speed, float thinkingDelay) {
    GameObject* enemy = nullptr;
    HazardTestMaze::Build([&](GameObject& root) {
        enemy = &HazardTemplates::BuildEnemy({cell, speed, thinkingDelay}, &root);
    });
    return *enemy->GetComponent<EnemyController>();
}

// Moves its object by its Transform each frame, as the pig is moved.
class Walker final : public Behaviour {
public:
    // In units per second of game time, so the walker stops when the time scale is zero.
    Vector3 velocity;
    void Update() override { transform().Translate(velocity * Time::DeltaTime()); }
};
}  // namespace

TEST(EnemyController, LeavesADeadEndByItsOnlyOpenSideAfterItsDelay) {
    // With a single open side the random draw must not matter, so several seeds have to give the
    // same move.
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        TestApp app;
        Random::Seed(seed);
        EnemyController& enemy = AddEnemy({1, 1}, 1.0F, 0.5F);
        EXPECT_FALSE(enemy.canMoveUp || enemy.canMoveLeft || enemy.canMoveRight);
        EXPECT_TRUE(enemy.canMoveDown);
        app.StepSeconds(0.45);
        EXPECT_FALSE(enemy.isMoving) << "seed " << seed;
        EXPECT_TRUE(IsOn(enemy.transform().position(), 1, 1));
        // The total is now 0.55 s, just past the delay of 0.5 s, so the enemy has left but is
        // still close to its tile.
        app.StepSeconds(0.1);
        EXPECT_TRUE(enemy.isMoving) << "seed " << seed;
        EXPECT_EQ(enemy.movementDirection, kDown);
        EXPECT_LT(enemy.transform().position().y, 1.0F);
        EXPECT_TRUE(IsOn(enemy.targetTilePosition, 1, 0));
    }
}

TEST(EnemyController, TravelsAtItsSpeedInGameTimeAndStopsAtTheJunction) {
    TestApp app;
    EnemyController& enemy = AddEnemy({1, 1}, 0.8F, 0.25F);
    // Timing starts at the first moving frame, which keeps the thinking delay out of the distance
    // measured below.
    ASSERT_TRUE(app.StepUntil([&] { return enemy.isMoving; }, 1.0));
    const float startY = enemy.transform().position().y;
    app.StepSeconds(0.5);
    EXPECT_NEAR(startY - enemy.transform().position().y, 0.4F, 0.8F / 60 + 1e-4F);
    // One tile at 0.8 units a second takes 1.25 s. At 1.4 s the enemy has arrived, and its next
    // delay of 0.25 s runs until about 1.5 s, so it is caught standing.
    app.StepSeconds(0.9);
    EXPECT_FALSE(enemy.isMoving);
    EXPECT_TRUE(IsOn(enemy.transform().position(), 1, 0));
    EXPECT_TRUE(enemy.canMoveUp && enemy.canMoveLeft && enemy.canMoveRight);
    EXPECT_FALSE(enemy.canMoveDown);
}

// The way leads from the dead end (0, 1) down to the corner (0, 0) and right to the junction (1,
// 0). The picture faces left when unflipped and is flipped for moving right.
TEST(EnemyController, TurnsAtACornerWithoutStoppingAndFacesItsWay) {
    TestApp app;
    EnemyController& enemy = AddEnemy({0, 1}, 2.0F, 0.1F);
    const SpriteRenderer& picture = *enemy.enemySpriteRenderer;
    ASSERT_EQ(&picture, enemy.gameObject().GetComponent<SpriteRenderer>());
    bool stoppedOnCorner = false;
    bool facedLeftGoingDown = false;
    // Stepping single frames catches even a one-frame stop on the corner; the frame limit ends the
    // loop if the enemy never turns.
    for (int frame = 0; frame < 120 && !(enemy.isMoving && enemy.movementDirection == kRight); ++frame) {
        app.StepFrames(1);
        if (enemy.isMoving && enemy.movementDirection == kDown && !picture.flipX) facedLeftGoingDown = true;
        if (!enemy.isMoving && IsOn(enemy.transform().position(), 0, 0)) stoppedOnCorner = true;
    }
    EXPECT_TRUE(facedLeftGoingDown);
    EXPECT_EQ(enemy.movementDirection, kRight);
    EXPECT_TRUE(picture.flipX);
    // Follows the enemy on to the junction, still watching for a stop on the corner.
    for (int frame = 0; frame < 120 && enemy.isMoving; ++frame) {
        app.StepFrames(1);
        if (!enemy.isMoving && IsOn(enemy.transform().position(), 0, 0)) stoppedOnCorner = true;
    }
    EXPECT_FALSE(stoppedOnCorner);
    EXPECT_TRUE(IsOn(enemy.transform().position(), 1, 0));

    // At the junction the open sides are listed up, left, right: draw 1 is left, 0 is up.
    Random::ScriptNextInts({1});
    app.StepUntil([&] { return enemy.isMoving; }, 1.0);
    EXPECT_EQ(enemy.movementDirection, kLeft);
    EXPECT_FALSE(picture.flipX);
    // Round the corner to the dead end above it, and back to the junction facing right.
    app.StepUntil([&] { return enemy.isMoving && enemy.movementDirection == kRight; }, 5.0);
    app.StepUntil([&] { return !enemy.isMoving; }, 2.0);
    ASSERT_TRUE(IsOn(enemy.transform().position(), 1, 0));
    ASSERT_TRUE(picture.flipX);
    // Draw 0 is the upward side; the enemy came in facing right, so an unchanged flip shows that
    // vertical moves leave the picture alone.
    Random::ScriptNextInts({0});
    app.StepUntil([&] { return enemy.isMoving; }, 1.0);
    EXPECT_EQ(enemy.movementDirection, kUp);
    EXPECT_TRUE(picture.flipX) << "moving up keeps the picture as it was";
}

TEST(EnemyController, PicksEachSideOfAJunctionAboutAThirdOfTheTimeTheWayBackIncluded) {
    TestApp app;
    Random::Seed(20240607U);
    // High speed and no delay keep the trips short, so hundreds of visits fit into the frame
    // limit.
    EnemyController& enemy = AddEnemy({1, 0}, 12.0F, 0.0F);
    std::map<std::pair<float, float>, int> picks;
    int wayBack = 0;
    int visits = 0;
    Vector3 arrivedMoving;
    bool wasMoving = false;
    constexpr int kVisits = 450;
    for (int frame = 0; frame < 40 * kVisits && visits < kVisits; ++frame) {
        app.StepFrames(1);
        // The direction at the moment of stopping is kept, because the next departure is compared
        // with its opposite to find a return the way it came.
        if (wasMoving && !enemy.isMoving) arrivedMoving = enemy.movementDirection;
        // A pick is counted on the first moving frame after a stand, and only at the junction, so
        // departures from dead ends do not enter the statistics.
        if (!wasMoving && enemy.isMoving && IsOn(enemy.transform().position(), 1, 0)) {
            ++picks[{enemy.movementDirection.x, enemy.movementDirection.y}];
            // The first visit has no arrival before it, so it is left out here and the expected
            // share below is taken from one visit fewer.
            if (visits > 0 && enemy.movementDirection == arrivedMoving * -1.0F) ++wayBack;
            ++visits;
        }
        wasMoving = enemy.isMoving;
    }
    ASSERT_EQ(visits, kVisits);
    EXPECT_EQ(picks.size(), 3U);
    EXPECT_EQ(picks.count({0.0F, -1.0F}), 0U) << "down is a wall";
    for (const auto& [direction, count] : picks) {
        // A fair choice gives 150 picks a side with a standard deviation of about 10, so 40 leaves
        // ample room for chance yet still fails a choice that skips or strongly favours a side.
        EXPECT_NEAR(count, kVisits / 3.0, 40) << direction.first << ", " << direction.second;
    }
    EXPECT_NEAR(wayBack, (kVisits - 1) / 3.0, 40);
}

class EnemyContact : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

// The same piece is walked through a standing enemy under different tags, so the tag is the only
// thing that can change the outcome.
TEST_P(EnemyContact, OnlyAPieceTaggedPlayerIsHit) {
    const auto [tag, hit] = GetParam();
    TestApp app;
    SoundManager::CreateWithContent();
    // A thinking delay of 100 s keeps the enemy on the junction for the whole 1.5 s of the test.
    EnemyController& enemy = AddEnemy({1, 0}, 1.0F, 100.0F);
    auto& heard = enemy.gameObject().AddComponent<ContactLog>();
    GameObject& piece = MakeDisc("Piece", {0, 0}, 0.3F, eBodyType::DYNAMIC, true);
    piece.SetTag(tag);
    piece.AddComponent<Walker>().velocity = {1, 0, 0};
    AudioSystem::ClearRecorded();
    app.StepSeconds(1.5);
    // At 1 unit a second the piece ends near x = 1.5, beyond the enemy at x = 1, so the contact
    // did not hold it up.
    EXPECT_GT(piece.transform().position().x, 1.4F);
    // The contact must be heard for every tag; otherwise a missing hit could simply mean that the
    // two never met.
    EXPECT_NE(std::find(heard.entries.begin(), heard.entries.end(), "enter Piece"), heard.entries.end());
    EXPECT_EQ(TestApp::LogContains("Player Hit"), hit) << tag;
    EXPECT_EQ(HazardTestMaze::PlayTimes("piggyHitSounds").size(), hit ? 1U : 0U) << tag;
}

INSTANTIATE_TEST_SUITE_P(Tags, EnemyContact,
                         ::testing::Values(std::pair{"Player", true}, std::pair{"Untagged", false},
                                           std::pair{"GroundTile", false}, std::pair{"Enemy", false}),
                         [](const auto& testCase) { return std::string(testCase.param.first); });

class EnemyInLevel : public MazeSceneFixture {};

// Classic level 1: the pig starts in the dead end (0, 2) and one swipe down carries it
// through (0, 1) and round the corner (0, 0).
TEST_F(EnemyInLevel, PigRunningIntoAStandingEnemyLosesAtTheContactAndTheLevelRestarts) {
    OpenLevel("Classic", 1);
    WaitForPig();
    GameplayManager* manager = &Manager();
    GameObject::Instantiate(
        [manager](GameObject*) -> GameObject& {
            // The enemy is parented to the running level's maze, and its delay of 1000 s keeps it
            // standing in the pig's way.
            return HazardTemplates::BuildEnemy({{0, 1}, 1.0F, 1000.0F}, manager->mazeGO);
        },
        Cell(0, 1));
    AudioSystem::ClearRecorded();
    Drag({0, -100});
    ASSERT_EQ(manager->playerMoves, 1);
    float pigYAtHit = 0.0F;
    for (int frame = 0; frame < 60 && !TestApp::LogContains("Player Hit"); ++frame) {
        // The height is read before each step, so it is the last one seen before the hit and never
        // comes from a pig that the restart has replaced.
        pigYAtHit = manager->playerTransform->position().y;
        app->StepFrames(1);
    }
    ASSERT_TRUE(TestApp::LogContains("Player Hit"));
    // The pig's and the bat's circles (0.3 each) meet 0.6 above the bat.
    EXPECT_NEAR(pigYAtHit, 1.6F, 0.15F);
    EXPECT_EQ(SoundsPlayed("piggyHitSounds"), 1);
    app->StepFrames(1);
    // The manager is looked up again because the restart loads a new scene, and the earlier
    // pointer belongs to the old one.
    GameplayManager& restarted = Manager();
    EXPECT_FALSE(restarted.playerSpawned) << "a fresh level places its pig 1.5 s after loading";
    EXPECT_EQ(restarted.playerMoves, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(GameObject::FindObjectOfType<EnemyController>(), nullptr) << "Classic level 1 has no enemies";
    WaitForPig();
    EXPECT_TRUE(restarted.playerSpawned);
}
