/*
 * Checks the generator whose cells touch each other and are parted by thin bars standing on the
 * borders. The tests build mazes from fixed seeds and read them back through the neighbours and
 * walls each tile found by probing, then compare these with ThinWallCarver, with counts worked out
 * by hand, or with expected positions. An opened bar stays among the holder's children until the
 * next frame, so tests that count children or probe again step a frame first. Holder and camera
 * set-up and the refusal without a holder record are covered too.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/mazegen/MazeGeneratorThinWalls.h"
#include "game/mazegen/MazeGeneratorThinWallsTemplate.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/GridIndex.h"
#include "tests/game/mazegen/MazeGenerators.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>

namespace {
// Looks a cell up by grid position in the column-by-column list; a position outside the grid must
// not be passed.
MazeTileThinMaze& Tile(const MazeGeneratorThinWalls& generator, int column, int row) {
    return *generator.allTiles.at(ColumnMajorIndex(column, row, generator.rows))
                ->GetComponent<MazeTileThinMaze>();
}

// Counts the open sides of a cell, from 0 to 4.
int LinkCount(const MazeTileThinMaze& tile) {
    return (tile.neighborLeft != nullptr) + (tile.neighborRight != nullptr) + (tile.neighborTop != nullptr) +
           (tile.neighborBottom != nullptr);
}

// The open borders as the probes found them; checks on the way that every link leads to the
// grid neighbour on that side and is returned by it.
std::set<Border> ProbedBorders(const MazeGeneratorThinWalls& generator) {
    std::set<Border> borders;
    for (int column = 0; column < generator.columns; ++column) {
        for (int row = 0; row < generator.rows; ++row) {
            const MazeTileThinMaze& tile = Tile(generator, column, row);
            // Each row pairs a link with the grid cell it should lead to and with the member of
            // that cell which should point back, so one loop body checks all four sides.
            const struct {
                MazeTileThinMaze* link;
                GridCell to;
                MazeTileThinMaze* MazeTileThinMaze::*back;
            } sides[] = {
                {tile.neighborLeft, {column - 1, row}, &MazeTileThinMaze::neighborRight},
                {tile.neighborRight, {column + 1, row}, &MazeTileThinMaze::neighborLeft},
                {tile.neighborBottom, {column, row - 1}, &MazeTileThinMaze::neighborTop},
                {tile.neighborTop, {column, row + 1}, &MazeTileThinMaze::neighborBottom},
            };
            for (const auto& side : sides) {
                if (side.link == nullptr) continue;
                EXPECT_EQ(side.link, &Tile(generator, side.to.x, side.to.y));
                EXPECT_EQ(side.link->*side.back, &tile);
                // An open border is met twice, once from each of its cells. MakeBorder puts both
                // in the same order, so the set holds it once and its size is the number of open
                // borders.
                borders.insert(MakeBorder({column, row}, side.to));
            }
        }
    }
    return borders;
}

// Starts away from the expected centres, so a camera that was never fitted fails the position
// check. Its depth of −10 is expected to survive the fitting.
GameObject& MakeMainCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({7.0F, 7.0F, -10.0F});
    object.AddComponent<Camera>();
    return object;
}
}  // namespace

TEST(ThinWallMazeGenerator, TwoByTwoOpensThreeBordersAndMarksItsDeadEnds) {
    TestApp app;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random::Seed(seed);
        const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(2, 2);
        // Four cells and one bar per border: 2 × 2 inner and 8 frame bars.
        EXPECT_EQ(generator.mazeHolder->childCount(), 4 + 12);
        EXPECT_EQ(generator.groundTilesTotal, 4);
        EXPECT_EQ(generator.visitedTiles, 4);
        // Three borders join four cells without a loop. On a 2 × 2 grid that leaves a single path,
        // whose two ends have one link and whose two middle cells have two.
        EXPECT_EQ(ProbedBorders(generator).size(), 3U);
        for (GameObject* cell : generator.allTiles) {
            const auto& tile = *cell->GetComponent<MazeTileThinMaze>();
            EXPECT_TRUE(tile.visited);
            const int links = LinkCount(tile);
            EXPECT_TRUE(links == 1 || links == 2) << links;
            // Unlike in the block maze, a corner with two links is not marked as an intersection
            // here.
            EXPECT_EQ(tile.isIntersection, links == 1);
        }
        app.StepFrames(1);
        // The three opened bars are gone only after the frame: 16 children become 13.
        EXPECT_EQ(generator.mazeHolder->childCount(), 4 + 12 - 3);
        GameObject::Destroy(*generator.mazeHolder);
        app.StepFrames(1);
    }
}

TEST(ThinWallMazeGenerator, ASeedGivesTheCarversMazeEveryTime) {
    TestApp app;
    struct Case {
        int columns;
        int rows;
        std::uint32_t seed;
    };
    // The sizes 3 × 5 and 5 × 3 share a seed, and neither is square, so columns and rows swapped
    // anywhere would show.
    const Case cases[] = {{2, 2, 4}, {3, 5, 17}, {5, 3, 17}, {8, 12, 1003005}, {9, 6, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " seed " << c.seed);
        std::set<Border> first;
        for (int run = 0; run < 2; ++run) {
            // Seeded before each build and again before the carver, so that all three start from
            // the same random state.
            Random::Seed(c.seed);
            const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(c.columns, c.rows);
            const std::set<Border> probed = ProbedBorders(generator);
            if (run == 0) first = probed;
            EXPECT_EQ(probed, first);
            GameObject::Destroy(*generator.mazeHolder);
            app.StepFrames(1);
        }
        Random::Seed(c.seed);
        const std::optional<ThinWallCarver> maze = ThinWallCarver::Carve(c.columns, c.rows);
        ASSERT_TRUE(maze);
        EXPECT_EQ(first, CarvedBorderSet(*maze));
    }
}

TEST(ThinWallMazeGenerator, CarvesASpanningTreeInsideAClosedFrameWithOneBarPerClosedBorder) {
    TestApp app;
    Random::Seed(2718);
    const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(6, 9);
    // Lets the opened bars disappear, since the walls and the children are examined below.
    app.StepFrames(1);
    const int cells = generator.columns * generator.rows;
    const std::set<Border> borders = ProbedBorders(generator);
    // For 54 cells this means 53 open borders. Together with the walk below, which must reach all
    // 54, it proves a spanning tree.
    EXPECT_EQ(static_cast<int>(borders.size()), cells - 1);

    std::set<const MazeTileThinMaze*> reached{&Tile(generator, 0, 0)};
    std::queue<const MazeTileThinMaze*> open;
    open.push(&Tile(generator, 0, 0));
    while (!open.empty()) {
        const MazeTileThinMaze* tile = open.front();
        open.pop();
        for (const MazeTileThinMaze* next :
             {tile->neighborLeft, tile->neighborRight, tile->neighborTop, tile->neighborBottom}) {
            if (next != nullptr && reached.insert(next).second) open.push(next);
        }
    }
    EXPECT_EQ(static_cast<int>(reached.size()), cells);

    for (int column = 0; column < generator.columns; ++column) {
        for (int row = 0; row < generator.rows; ++row) {
            SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
            const MazeTileThinMaze& tile = Tile(generator, column, row);
            // A side is either open towards a cell or closed by a bar that still stands.
            for (const auto& [link, wall] : {std::pair{tile.neighborLeft, tile.wallLeft},
                                             {tile.neighborRight, tile.wallRight},
                                             {tile.neighborTop, tile.wallTop},
                                             {tile.neighborBottom, tile.wallBottom}}) {
                // Exactly one of the two must be set. Both set would mean a bar across an open
                // passage, neither a gap with no cell behind it.
                EXPECT_NE(link == nullptr, wall == nullptr);
                if (wall != nullptr) {
                    EXPECT_FALSE(wall->IsDestroyed());
                    // A cell's own tag on the wall would mean that the probe had taken a
                    // neighbouring cell for a bar.
                    EXPECT_FALSE(wall->CompareTag("GroundTile"));
                }
            }
            // The frame stays closed.
            EXPECT_TRUE(column > 0 || tile.wallLeft != nullptr);
            EXPECT_TRUE(row > 0 || tile.wallBottom != nullptr);
            EXPECT_TRUE(column < generator.columns - 1 || tile.wallRight != nullptr);
            EXPECT_TRUE(row < generator.rows - 1 || tile.wallTop != nullptr);
            // Both cells of a closed inner border meet the same bar.
            if (column + 1 < generator.columns && tile.wallRight != nullptr) {
                // Two separate bars on one border would break this, as would probes that disagree
                // about what stands there.
                EXPECT_EQ(tile.wallRight, Tile(generator, column + 1, row).wallLeft);
            }
            if (row + 1 < generator.rows && tile.wallTop != nullptr) {
                EXPECT_EQ(tile.wallTop, Tile(generator, column, row + 1).wallBottom);
            }
            const int links = LinkCount(tile);
            EXPECT_EQ(tile.isIntersection, links == 1 || links >= 3);
        }
    }
    // Cells plus the bars left: every border's bar, less the opened ones.
    const int bars = 2 * cells + generator.columns + generator.rows;
    EXPECT_EQ(generator.mazeHolder->childCount(), cells + bars - (cells - 1));
}

TEST(ThinWallMazeGenerator, ThreeByFiveNamesTheHolderFillsItAndFitsTheCamera) {
    TestApp app;
    struct Case {
        int rows;
        int columns;
        float spacing;
        const char* name;
        float size;
        Vector2 centre;
    };
    // Rows come first here, as in the holder's name, while GenerateThinWallMaze takes columns
    // first. The sizes fit (rows / 2 + 3) × spacing: 3 rows at spacing 5 give 22.5. The centre is
    // ((columns − 1) / 2, (rows − 1) / 2), counted in cells whatever the spacing, so 5 columns and
    // 3 rows give (2, 1).
    const Case cases[] = {{3, 5, 5.0F, "Maze 3 x 5", 22.5F, {2.0F, 1.0F}},
                          {4, 4, 1.0F, "Maze 4 x 4", 5.0F, {1.5F, 1.5F}},
                          {12, 8, 1.0F, "Maze 12 x 8", 9.0F, {3.5F, 5.5F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& cameraObject = MakeMainCamera();
        Random::Seed(9);
        const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(c.columns, c.rows, c.spacing);
        EXPECT_EQ(generator.mazeHolder->name(), c.name);
        const auto& holder = *generator.mazeHolder->GetComponent<MazeHolder>();
        EXPECT_EQ(holder.rows, c.rows);
        EXPECT_EQ(holder.columns, c.columns);
        EXPECT_EQ(holder.CellWidth, c.spacing);
        // Asserted rather than expected, because the loops below index the list by grid position.
        ASSERT_EQ(holder.allTiles.size(), GridSquareCount(c.columns, c.rows));
        for (int column = 0; column < c.columns; ++column) {
            for (int row = 0; row < c.rows; ++row) {
                const GameObject& cell = *holder.allTiles[ColumnMajorIndex(column, row, c.rows)];
                // Cell (0,0) stands at the origin and the others follow at whole multiples of the
                // spacing; at spacing 5, cell (4,2) is at (20, 10).
                const Vector3 expected{c.spacing * static_cast<float>(column),
                                       c.spacing * static_cast<float>(row), 0.0F};
                EXPECT_EQ(cell.transform().position(), expected);
                EXPECT_EQ(cell.GetComponent<MazeTileThinMaze>()->position, expected.XY());
            }
        }
        const Camera& camera = *cameraObject.GetComponent<Camera>();
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size);
        EXPECT_EQ(cameraObject.transform().position(), Vector3(c.centre.x, c.centre.y, -10.0F));
        GameObject::Destroy(*generator.mazeHolder);
        // The camera goes together with the maze, so that the next round's generator finds only
        // its own main camera.
        GameObject::Destroy(cameraObject);
        app.StepFrames(1);
    }
}

TEST(ThinWallMazeGenerator, BarsStandOnTheBordersShiftedByTheWallTemplatesPosition) {
    TestApp app;
    Random::Seed(3);
    // A shift in depth alone leaves the bars on their borders in the plane and shows that the
    // template's position is added.
    const Vector3 offset{0.0F, 0.0F, 1.0F};
    const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(2, 2, 5.0F, offset);
    // The frame is never opened, so the corner cell's left and bottom bars are its own.
    const MazeTileThinMaze& corner = Tile(generator, 0, 0);
    ASSERT_NE(corner.wallLeft, nullptr);
    ASSERT_NE(corner.wallBottom, nullptr);
    // Bars stand half a spacing from the cell's centre. Cell (0,0) has its left bar at x = −2.5,
    // and cell (1,1), centred on (5, 5), has its right bar at x = 7.5. Upright bars keep the angle
    // 0, lying ones are turned by 90 degrees.
    EXPECT_EQ(corner.wallLeft->transform().position(), Vector3(-2.5F, 0.0F, 1.0F));
    EXPECT_NEAR(corner.wallLeft->transform().eulerAngles().z, 0.0F, 1e-3F);
    EXPECT_EQ(corner.wallBottom->transform().position(), Vector3(0.0F, -2.5F, 1.0F));
    EXPECT_NEAR(corner.wallBottom->transform().eulerAngles().z, 90.0F, 1e-3F);
    const MazeTileThinMaze& far = Tile(generator, 1, 1);
    ASSERT_NE(far.wallRight, nullptr);
    ASSERT_NE(far.wallTop, nullptr);
    EXPECT_EQ(far.wallRight->transform().position(), Vector3(7.5F, 5.0F, 1.0F));
    EXPECT_EQ(far.wallTop->transform().position(), Vector3(5.0F, 7.5F, 1.0F));
}

TEST(ThinWallMazeGenerator, ProbesFromANeighbourMeetTheCellBeforeAGoalOrEnemyOnIt) {
    TestApp app;
    Random::Seed(55);
    const MazeGeneratorThinWalls& generator = GenerateThinWallMaze(5, 5, 1.0F);
    app.StepFrames(1);
    std::map<const MazeTileThinMaze*, std::vector<const MazeTileThinMaze*>> before;
    for (GameObject* cell : generator.allTiles) {
        const auto& tile = *cell->GetComponent<MazeTileThinMaze>();
        // The order left, right, top, bottom must match the list built after the second probing,
        // as the two are compared as whole vectors.
        before[&tile] = {tile.neighborLeft, tile.neighborRight, tile.neighborTop, tile.neighborBottom};
    }
    // A goal trigger and a wandering enemy inside their cells, as the levels place them.
    GameObject& goal = GameObject::Create("Goal");
    // With a spacing of 1 the grid position is also the world position, so the goal sits in the
    // middle of cell (2,2) and the enemy in cell (3,1).
    goal.transform().SetPosition({2.0F, 2.0F});
    auto& goalTrigger = goal.AddComponent<CircleCollider2D>();
    goalTrigger.SetRadius(0.3F);
    goalTrigger.SetTrigger(true);
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.transform().SetPosition({3.0F, 1.0F});
    auto& body = enemy.AddComponent<Rigidbody2D>();
    body.SetBodyType(eBodyType::KINEMATIC);
    enemy.AddComponent<CircleCollider2D>().SetRadius(0.35F);

    // Probes again from every cell with the extra colliders in place. Links must come out
    // unchanged, so neither collider may be hit in place of the cell it stands in.
    for (GameObject* cell : generator.allTiles) cell->GetComponent<MazeTileThinMaze>()->DetectNeighbours();
    for (GameObject* cell : generator.allTiles) {
        const auto& tile = *cell->GetComponent<MazeTileThinMaze>();
        EXPECT_EQ(before[&tile],
                  (std::vector<const MazeTileThinMaze*>{tile.neighborLeft, tile.neighborRight,
                                                        tile.neighborTop, tile.neighborBottom}))
            << cell->name() << " at " << tile.position.x << ", " << tile.position.y;
    }
    for (const Vector2 origin :
         {Vector2(1.0F, 2.0F), Vector2(3.0F, 2.0F), Vector2(2.0F, 1.0F), Vector2(2.0F, 3.0F)}) {
        // Each ray starts at the centre of one of the four neighbours and is long enough to pass
        // the goal. The check holds for closed borders as well, where a bar may be met first.
        const RaycastHit2D hit = Physics2D::Raycast(origin, Vector2(2.0F, 2.0F) - origin, 2.0F);
        ASSERT_TRUE(hit);
        EXPECT_NE(&hit.gameObject(), &goal);
    }
}

TEST(ThinWallMazeGenerator, AHolderWithoutItsRecordIsLoggedAndGetsNoMaze) {
    TestApp app;
    GameObject& holder = GameObject::Create("Holder");
    Log::Clear();
    CreateGenerator<MazeGeneratorThinWalls>([&](MazeGeneratorThinWalls& generator) {
        // The holder is a bare object without a MazeHolder component, while both templates are
        // supplied, so the refusal comes from the holder.
        generator.mazeHolder = &holder;
        generator.wallTile = MazeGeneratorThinWallsTemplate::Bar(5.0F);
        generator.groundTile = MazeGeneratorThinWallsTemplate::Cell({5.0F, 5.0F});
    });
    EXPECT_TRUE(Log::Contains("MazeGeneratorThinWalls: no maze without"));
    EXPECT_EQ(holder.childCount(), 0);
}
