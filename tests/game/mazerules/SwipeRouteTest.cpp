#include "game/mazerules/SwipeRoute.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
LevelData Level(int columns, int rows, GridCell start, GridCell goal, std::vector<OpenBorder> borders) {
    LevelData level;
    level.columns = columns;
    level.rows = rows;
    level.startX = start.x;
    level.startY = start.y;
    level.goal = goal;
    level.openBorders = std::move(borders);
    return level;
}

// One corridor winding through a 3 x 3 grid from (0,0) to (2,2), every inner cell a corner or
// a straight piece.
LevelData Serpentine(GridCell goal) {
    return Level(3, 3, {0, 0}, goal,
                 {{{0, 0}, {1, 0}},
                  {{1, 0}, {2, 0}},
                  {{2, 0}, {2, 1}},
                  {{2, 1}, {1, 1}},
                  {{1, 1}, {0, 1}},
                  {{0, 1}, {0, 2}},
                  {{0, 2}, {1, 2}},
                  {{1, 2}, {2, 2}}});
}

// 3 x 2: dead end (0,1) down to the corner (0,0), on to the junction (1,0), which leads right
// to the dead end (2,0) and up to the corner (1,1) and on to the dead end (2,1).
LevelData Junction(GridCell start, GridCell goal) {
    return Level(3, 2, start, goal,
                 {{{0, 1}, {0, 0}}, {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {2, 1}}});
}

TEST(SwipeRoute, OneSwipeRunsThroughCorridorsAndCornersToTheEnd) {
    const SwipeRoute route(Serpentine({2, 2}));
    const std::vector<GridCell> expected{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(route.Travel({0, 0}, WallPosition::Right), expected);
    EXPECT_EQ(route.Travel({2, 2}, WallPosition::Left).back(), (GridCell{0, 0}));
}

TEST(SwipeRoute, SwipeTowardsAWallGoesNowhere) {
    const SwipeRoute route(Serpentine({2, 2}));
    EXPECT_TRUE(route.Travel({0, 0}, WallPosition::Top).empty());
    EXPECT_TRUE(route.Travel({0, 0}, WallPosition::Left).empty());
    EXPECT_TRUE(route.Travel({1, 1}, WallPosition::Top).empty());
}

TEST(SwipeRoute, TravelStopsAtTheFirstJunctionAndFromADeadEndLeadsBack) {
    const SwipeRoute route(Junction({0, 1}, {2, 1}));
    EXPECT_EQ(route.Travel({0, 1}, WallPosition::Bottom), (std::vector<GridCell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(route.Travel({1, 0}, WallPosition::Top), (std::vector<GridCell>{{1, 1}, {2, 1}}));
    EXPECT_EQ(route.Travel({2, 0}, WallPosition::Left), (std::vector<GridCell>{{1, 0}}));
    EXPECT_TRUE(route.IsIntersection({1, 0}));
    EXPECT_FALSE(route.IsIntersection({0, 0}));
    EXPECT_EQ(route.OpenDirections({1, 0}),
              (std::vector<WallPosition>{WallPosition::Top, WallPosition::Left, WallPosition::Right}));
}

TEST(SwipeRoute, BestSwipesCountsSwipesNotCells) {
    const SwipeRoute route(Junction({0, 1}, {2, 1}));
    EXPECT_EQ(route.BestSwipes({0, 1}, {2, 1}),
              (std::vector<WallPosition>{WallPosition::Bottom, WallPosition::Top}));
    EXPECT_EQ(route.FewestSwipesToGoal(), 2);
    EXPECT_EQ(route.BestSwipes({0, 1}, {0, 1}), std::vector<WallPosition>{});
}

TEST(SwipeRoute, PassingThroughTheGoalCountsAsArriving) {
    // (1,1) lies in the middle of the serpentine: the one swipe that starts there arrives.
    EXPECT_EQ(SwipeRoute(Serpentine({1, 1})).FewestSwipesToGoal(), 1);
    // (1,1) of the junction level is a corner passed on the way to (2,1).
    EXPECT_EQ(SwipeRoute(Junction({0, 1}, {1, 1})).FewestSwipesToGoal(), 2);
    EXPECT_EQ(SwipeRoute(Junction({0, 1}, {0, 0})).FewestSwipesToGoal(), 1);
}

TEST(SwipeRoute, SwipesToEveryCellMarksCellsNeverReached) {
    // (2,0) and (2,1) are walled off from the rest: a level file could not say so, but the
    // search must still end and report them as out of reach.
    const SwipeRoute route(
        Level(3, 2, {0, 0}, {2, 1}, {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{2, 0}, {2, 1}}}));
    const std::vector<int> swipes = route.SwipesToEveryCell({0, 0});
    EXPECT_EQ(swipes[static_cast<std::size_t>(route.Index({1, 1}))], 1);
    EXPECT_EQ(swipes[static_cast<std::size_t>(route.Index({2, 1}))], -1);
    EXPECT_FALSE(route.FewestSwipesToGoal());
}
}  // namespace
