#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/mazegen/HazardPlacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// Two columns: the best route runs up column 0 from the start (0,0) through the junction (0,1)
// to the goal (0,3); column 1 is a side branch joined at (0,1), with its own junction (1,1)
// and dead ends (1,0) and (1,3).
//
//   (0,3) G    (1,3)
//   (0,2)      (1,2)
//   (0,1) ---- (1,1)
//   (0,0) S    (1,0)
//
// A player taking two seconds over each swipe leaves the start at 3.5 s, the junction (0,1)
// at 5.7 s (two swipes' thought and a cell of travel at 5 cells a second) and reaches the goal
// at 6.1 s.
LevelData BranchedLevel() {
    LevelData level;
    level.columns = 2;
    level.rows = 4;
    level.startX = 0;
    level.startY = 0;
    level.goal = {0, 3};
    level.openBorders = {{{0, 0}, {0, 1}}, {{0, 1}, {0, 2}}, {{0, 2}, {0, 3}}, {{0, 1}, {1, 1}},
                         {{1, 1}, {1, 2}}, {{1, 2}, {1, 3}}, {{1, 1}, {1, 0}}};
    return level;
}

struct HeadStartCase {
    const char* name;
    EnemyData enemy;
    float seconds;
};

// An enemy touches the pig 0.6 cells before it reaches its cell, thinks before setting off and
// at every later stop. The closest call is always at the junction (0,1).
const HeadStartCase kHeadStarts[] = {
    // 0.5 − 2.4 to touch, 2 cells at 4 s each, 0.5 at (1,1): 10.6 s against 5.7 s.
    {"SlowEnemyAtTheFarEndOfTheBranch", {{1, 3}, 0.25F, 0.5F}, 4.9F},
    // 0.5 − 2.4, 1 cell, 0.5 at (1,1), 1 cell: 6.6 s.
    {"SlowEnemyNearTheJunction", {{1, 0}, 0.25F, 0.5F}, 0.9F},
    // Without its thought at (1,1) the same enemy is there first: 5.6 s.
    {"EnemyThatNeverPauses", {{1, 0}, 0.25F, 0.0F}, -0.1F},
    // 0.5 − 0.6, 2 cells, 0.5 at (1,1), 1 cell: 3.4 s.
    {"QuickEnemy", {{1, 3}, 1.0F, 0.5F}, -2.3F},
    // On the goal itself it touches from the first moment, −1.9 s, against 6.1 s.
    {"EnemyOnTheGoal", {{0, 3}, 0.25F, 0.5F}, -8.0F},
};

TEST(HazardPlacerHeadStart, AddsTheEnemysTravelAndThoughtsAgainstTheSteadyPig) {
    const LevelData level = BranchedLevel();
    for (const HeadStartCase& test : kHeadStarts) {
        SCOPED_TRACE(test.name);
        EXPECT_NEAR(HazardPlacer::HeadStart(level, test.enemy), test.seconds, 1e-4F);
    }
}

HazardPlan SlowEnemies(int count) {
    HazardPlan plan;
    plan.enemyCount = count;
    plan.enemySpeed = 0.25F;
    plan.thinkingDelay = 0.5F;
    return plan;
}

TEST(HazardPlacerPlace, PutsEnemiesOnlyWhereTheyCannotCutInAheadOfThePig) {
    const Engine engine;
    // With these enemies only the branch cells (1,0), (1,2) and (1,3) keep a head start.
    const std::vector<GridCell> fair{{1, 0}, {1, 2}, {1, 3}};
    std::vector<GridCell> used;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        LevelData level = BranchedLevel();
        ASSERT_TRUE(HazardPlacer::Place(level, SlowEnemies(2), 4));
        ASSERT_EQ(level.enemies.size(), 2U);
        EXPECT_FALSE(level.enemies[0].cell == level.enemies[1].cell);
        for (const EnemyData& enemy : level.enemies) {
            EXPECT_NE(std::find(fair.begin(), fair.end(), enemy.cell), fair.end())
                << enemy.cell.x << "," << enemy.cell.y;
            EXPECT_FLOAT_EQ(enemy.speed, 0.25F);
            EXPECT_FLOAT_EQ(enemy.thinkingDelay, 0.5F);
            used.push_back(enemy.cell);
        }
    }
    for (GridCell cell : fair) EXPECT_NE(std::find(used.begin(), used.end(), cell), used.end());
}

TEST(HazardPlacerPlace, RefusesAndLeavesTheLevelWhenTooFewCellsAreFair) {
    const Engine engine;
    Random::Seed(7);
    LevelData level = BranchedLevel();
    EXPECT_FALSE(HazardPlacer::Place(level, SlowEnemies(4), 4));
    EXPECT_EQ(level, BranchedLevel());
}
}  // namespace
