/*
 * Checks the mazes that ThinWallCarver::Carve makes, without building scene objects: their shape,
 * their repeatability and the order in which they use random numbers. Some tests seed Random and
 * check rules that hold for any maze, such as one open border fewer than cells; others script the
 * draws and compare the result with a carving traced by hand. Either way Random has to be set up
 * before the Carve call, because the carver draws from that shared state.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/mazegen/ThinWallCarver.h"
#include "game/mazerules/MazeRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {
const WallPosition allSides[] = {WallPosition::Top, WallPosition::Bottom, WallPosition::Left,
                                 WallPosition::Right};

// Breadth-first walk through open sides from (0, 0), returning how many cells it meets, that one
// included. A cell is marked when it is queued, not when it is taken out, so a cell with two open
// ways to it still counts once.
int CountReachable(const ThinWallCarver& maze) {
    std::vector<bool> seen(static_cast<std::size_t>(maze.CellCount()), false);
    std::deque<GridCell> queue{{0, 0}};
    seen[0] = true;
    int count = 1;
    while (!queue.empty()) {
        const GridCell cell = queue.front();
        queue.pop_front();
        for (WallPosition side : allSides) {
            if (!maze.IsOpen(cell, side)) continue;
            const GridCell next = MazeRules::Neighbour(cell, side);
            if (seen[static_cast<std::size_t>(maze.Index(next))]) continue;
            seen[static_cast<std::size_t>(maze.Index(next))] = true;
            ++count;
            queue.push_back(next);
        }
    }
    return count;
}

class ThinWallCarverTest : public ::testing::Test {
protected:
    Engine engine;
    // Draws or log lines left over from earlier would otherwise steer Carve or satisfy a
    // Log::Contains check.
    void SetUp() override {
        Random::ClearScript();
        Log::Clear();
    }
    // Drops draws a test did not use, so that they cannot reach a test outside this fixture.
    void TearDown() override { Random::ClearScript(); }
};

TEST_F(ThinWallCarverTest, TwoByTwoMazeHasThreeOpenBordersAndMarksItsDeadEnds) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        const auto maze = ThinWallCarver::Carve(2, 2);
        ASSERT_TRUE(maze);
        EXPECT_EQ(maze->CarvedBorders().size(), 3U);
        for (int x = 0; x < 2; ++x) {
            for (int y = 0; y < 2; ++y) {
                // Three open borders join the four cells into one path: its two ends have one open
                // side and the two cells between have two. No cell can be a junction here, so the
                // mark must follow the dead ends alone.
                const int open = maze->OpenSideCount({x, y});
                EXPECT_TRUE(open == 1 || open == 2) << "seed " << seed;
                EXPECT_EQ(maze->IsIntersection({x, y}), open == 1);
            }
        }
    }
}

TEST_F(ThinWallCarverTest, FixedSeedReproducesTheMaze) {
    Random::Seed(1234);
    const auto first = ThinWallCarver::Carve(6, 9);
    Random::Seed(1234);
    const auto second = ThinWallCarver::Carve(6, 9);
    // A different seed guards against a Carve that ignores the random state, which two equal mazes
    // alone would not reveal.
    Random::Seed(1235);
    const auto other = ThinWallCarver::Carve(6, 9);
    ASSERT_TRUE(first && second && other);
    // Has to pass before the loop, which uses one index for both lists; 6 x 9 cells give 53
    // borders.
    ASSERT_EQ(first->CarvedBorders().size(), second->CarvedBorders().size());
    bool otherDiffers = false;
    for (std::size_t i = 0; i < first->CarvedBorders().size(); ++i) {
        EXPECT_EQ(first->CarvedBorders()[i].from, second->CarvedBorders()[i].from);
        EXPECT_EQ(first->CarvedBorders()[i].to, second->CarvedBorders()[i].to);
        // One differing step is enough, so the flag gathers over the whole loop and is checked
        // once after it.
        otherDiffers = otherDiffers || !(first->CarvedBorders()[i].to == other->CarvedBorders()[i].to);
    }
    EXPECT_EQ(first->StartCell(), second->StartCell());
    EXPECT_TRUE(otherDiffers);
}

TEST_F(ThinWallCarverTest, EveryMazeIsASpanningTreeOfItsGridWithAClosedFrame) {
    // Unequal sides such as 2 x 7 and 7 x 2 bring out a mix-up of columns and rows that a square
    // would hide.
    const GridCell sizes[] = {{2, 2}, {2, 7}, {7, 2}, {3, 4}, {5, 5}, {8, 12}, {13, 3}};
    for (const GridCell size : sizes) {
        for (std::uint32_t seed = 0; seed < 25; ++seed) {
            Random::Seed(seed);
            const auto maze = ThinWallCarver::Carve(size.x, size.y);
            ASSERT_TRUE(maze);
            SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << " seed " << seed);
            // This count and the reachability check together rule out loops: the 12 cells of a 3 x
            // 4 maze need 11 borders, and spending one on a loop would leave some cell unreached.
            EXPECT_EQ(static_cast<int>(maze->CarvedBorders().size()), maze->CellCount() - 1);
            EXPECT_EQ(CountReachable(*maze), maze->CellCount());
            int openSides = 0;
            for (int x = 0; x < size.x; ++x) {
                for (int y = 0; y < size.y; ++y) {
                    for (WallPosition side : allSides) {
                        if (!maze->IsOpen({x, y}, side)) continue;
                        ++openSides;
                        const GridCell next = MazeRules::Neighbour({x, y}, side);
                        // The carver keeps the frame closed even at the start cell; the canvas
                        // generator makes its opening there itself.
                        ASSERT_TRUE(maze->Contains(next)) << "the outer frame was opened";
                    }
                }
            }
            // Each open border is seen from both of its cells.
            EXPECT_EQ(openSides, 2 * (maze->CellCount() - 1));
            // The start is a corner, so each coordinate is either 0 or the last index.
            const GridCell start = maze->StartCell();
            EXPECT_TRUE((start.x == 0 || start.x == size.x - 1) && (start.y == 0 || start.y == size.y - 1));
        }
    }
}

// One carving replayed from fixed draws. The borders are listed in carving order, each from the
// cell the walk stood on to the cell it entered.
struct ScriptedCarving {
    const char* name;
    int columns;
    int rows;
    // Two draws for the start and one for each border, so the length is the number of borders plus
    // two; backing out of a dead end takes none.
    std::deque<int> draws;
    GridCell start;
    std::vector<CarvedBorder> borders;
};

// Traced by hand: the start column, the start row, then one draw per step among the unvisited
// neighbours listed left, right, top, bottom; a dead end pops back to the cell before it.
const ScriptedCarving scriptedCarvings[] = {
    {"upper right corner, left before bottom",
     2,
     2,
     {1, 1, 0, 0, 0},
     {1, 1},
     {{{1, 1}, {0, 1}}, {{0, 1}, {0, 0}}, {{0, 0}, {1, 0}}}},
    {"right before top",
     2,
     2,
     {0, 0, 1, 0, 0},
     {0, 0},
     {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}}},
    {"right before top before bottom",
     3,
     3,
     {0, 0, 1, 0, 2, 0, 0, 0, 0, 0},
     {0, 0},
     {{{0, 0}, {0, 1}},
      {{0, 1}, {1, 1}},
      {{1, 1}, {1, 0}},
      {{1, 0}, {2, 0}},
      {{2, 0}, {2, 1}},
      {{2, 1}, {2, 2}},
      {{2, 2}, {1, 2}},
      {{1, 2}, {0, 2}}}},
    {"dead end backs up to a junction",
     3,
     2,
     {0, 0, 0, 1, 0, 0, 0},
     {0, 0},
     {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}, {{1, 1}, {2, 1}}, {{2, 1}, {2, 0}}}},
};

TEST_F(ThinWallCarverTest, DrawsComeInTheWalksOrder) {
    for (const ScriptedCarving& scripted : scriptedCarvings) {
        SCOPED_TRACE(scripted.name);
        Random::ScriptNextInts(scripted.draws);
        const auto maze = ThinWallCarver::Carve(scripted.columns, scripted.rows);
        ASSERT_TRUE(maze);
        EXPECT_EQ(maze->StartCell(), scripted.start);
        // Guards the indexing in the loop below.
        ASSERT_EQ(maze->CarvedBorders().size(), scripted.borders.size());
        for (std::size_t i = 0; i < scripted.borders.size(); ++i) {
            // Comparing from as well as to shows where the walk resumed. In the last case it
            // enters (0, 1), finds nothing unvisited and falls back, so the fourth border starts
            // at (1, 1) and not at (0, 1).
            EXPECT_EQ(maze->CarvedBorders()[i].from, scripted.borders[i].from) << "border " << i;
            EXPECT_EQ(maze->CarvedBorders()[i].to, scripted.borders[i].to) << "border " << i;
        }
    }
}

TEST_F(ThinWallCarverTest, StopsAtDeadEndsAndJunctionsButNotInCorridorsOrCorners) {
    // Carved as: (0,0)-(1,0)-(1,1) with (1,1) branching to (0,1) and to (2,1)-(2,0).
    Random::ScriptNextInts({0, 0, 0, 1, 0, 0, 0});
    // At (1, 0) the draw 1 picks top over right, and at (1, 1) the draw 0 picks left; after that
    // dead end the walk goes on to the right.
    const auto branching = ThinWallCarver::Carve(3, 2);
    ASSERT_TRUE(branching);
    EXPECT_TRUE(branching->IsIntersection({0, 0}));   // dead end
    EXPECT_FALSE(branching->IsIntersection({1, 0}));  // corner
    EXPECT_TRUE(branching->IsIntersection({1, 1}));   // T-junction
    EXPECT_TRUE(branching->IsIntersection({0, 1}));   // dead end
    EXPECT_FALSE(branching->IsIntersection({2, 1}));  // corner

    // Carved as one snake: (0,0)-(1,0)-(2,0)-(2,1)-(1,1)-(0,1).
    Random::ScriptNextInts({0, 0, 0, 0, 0, 0, 0});
    // A draw of 0 takes the first listed neighbour, so at (1, 0) right wins over top and the walk
    // follows the bottom row to its end.
    const auto snake = ThinWallCarver::Carve(3, 2);
    ASSERT_TRUE(snake);
    EXPECT_FALSE(snake->IsIntersection({1, 0}));  // straight corridor
    // Left and right both open show that the unmarked cell is a straight passage and not another
    // corner.
    EXPECT_TRUE(snake->IsOpen({1, 0}, WallPosition::Left) && snake->IsOpen({1, 0}, WallPosition::Right));
}

TEST_F(ThinWallCarverTest, SizesOutsideTheLimitsGiveALogLineAndNoMaze) {
    // One side out of range is enough for a refusal, as 1 x 4 and 4 x 1 show. A side of 2 is
    // carved in the tests above, and the last entry steps just past kMaximumSize.
    const GridCell sizes[] = {{1, 4}, {4, 1}, {0, 0}, {-3, 5}, {MazeRules::kMaximumSize + 1, 4}};
    for (const GridCell size : sizes) {
        // Cleared for each size, so that the line found below comes from this call and not from an
        // earlier one.
        Log::Clear();
        EXPECT_FALSE(ThinWallCarver::Carve(size.x, size.y)) << size.x << " x " << size.y;
        EXPECT_TRUE(Log::Contains("not carved"));
    }
}
}  // namespace
