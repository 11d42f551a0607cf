/*
 * Checks the canvas maze generator by comparing views of one maze: the bars left standing, the
 * neighbour links of the tiles, and the borders a ThinWallCarver opens for the same seed.
 * GenerateCanvasMaze builds the maze, Tile looks up a cell, and OpenedInnerBorders turns missing
 * bars back into a set of borders. A destroyed bar leaves the tile's pointer null at once but
 * stays a child of the holder until the frame ends, so the child count is taken before and after a
 * frame step. Tests that loop destroy the holder and step a frame before building the next maze.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/mazegen/MazeGeneratorUI.h"
#include "game/mazegen/MazeGeneratorUITemplate.h"
#include "game/mazegen/MazeTileUI.h"
#include "game/mazerules/GridIndex.h"
#include "tests/game/mazegen/MazeGenerators.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>

namespace {

// The tiles lie in one flat list, column after column, so the index needs generator.rows and not
// the number of columns. An index past the end makes at throw.
MazeTileUI& Tile(const MazeGeneratorUI& generator, int column, int row) {
    return *generator.allTiles.at(ColumnMajorIndex(column, row, generator.rows))->GetComponent<MazeTileUI>();
}

// Each comparison counts as 0 or 1, so the sum runs from 0 for a cut-off cell to 4 for a crossing.
int LinkCount(const MazeTileUI& tile) {
    return (tile.neighborLeft != nullptr) + (tile.neighborRight != nullptr) + (tile.neighborTop != nullptr) +
           (tile.neighborBottom != nullptr);
}

// The inner borders whose two bars are both gone; fails when a border has lost only one.
std::set<Border> OpenedInnerBorders(const MazeGeneratorUI& generator) {
    std::set<Border> opened;
    for (int column = 0; column < generator.columns; ++column) {
        for (int row = 0; row < generator.rows; ++row) {
            const MazeTileUI& tile = Tile(generator, column, row);
            // Looking only right and up visits each inner border once, from its left or lower
            // cell. A 2 x 2 grid gives two borders between columns and two between rows, four in
            // all.
            if (column + 1 < generator.columns) {
                const MazeTileUI& right = Tile(generator, column + 1, row);
                EXPECT_EQ(tile.wallRight == nullptr, right.wallLeft == nullptr);
                if (tile.wallRight == nullptr) opened.insert(MakeBorder({column, row}, {column + 1, row}));
            }
            if (row + 1 < generator.rows) {
                const MazeTileUI& above = Tile(generator, column, row + 1);
                EXPECT_EQ(tile.wallTop == nullptr, above.wallBottom == nullptr);
                if (tile.wallTop == nullptr) opened.insert(MakeBorder({column, row}, {column, row + 1}));
            }
        }
    }
    return opened;
}
}  // namespace

TEST(CanvasMazeGenerator, TwoByTwoGivesEveryCellFourBarsAndOpensTheFrameOnlyBesideTheStart) {
    TestApp app;
    struct Case {
        int columnDraw;
        int rowDraw;
        GridCell start;
        WallPosition opening;
    };
    const Case cases[] = {{0, 0, {0, 0}, WallPosition::Left},
                          {1, 0, {1, 0}, WallPosition::Right},
                          {0, 1, {0, 1}, WallPosition::Left},
                          {1, 1, {1, 1}, WallPosition::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start.x << ", " << c.start.y);
        Random::Seed(12);
        // Only the two draws for the start cell are scripted. The walk after them may take any
        // path, because the checks below hold for every maze on 2 x 2 cells.
        Random::ScriptNextInts({c.columnDraw, c.rowDraw});
        const MazeGeneratorUI& generator = GenerateCanvasMaze(2, 2);
        // Four cells with four bars each; the destroyed ones leave at the end of the frame.
        EXPECT_EQ(generator.mazeHolder->childCount(), 4 + 16);
        EXPECT_EQ(generator.visitedTiles, 4);
        // Three openings join four cells without a loop, so one of the four inner borders keeps
        // its bars.
        EXPECT_EQ(OpenedInnerBorders(generator).size(), 3U);
        for (int column = 0; column < 2; ++column) {
            for (int row = 0; row < 2; ++row) {
                const MazeTileUI& tile = Tile(generator, column, row);
                const bool start = c.start == GridCell{column, row};
                const WallPosition frameSide = column == 0 ? WallPosition::Left : WallPosition::Right;
                const GameObject* frameBar = column == 0 ? tile.wallLeft : tile.wallRight;
                // Only the start cell may lack its frame bar: with start (1, 0) the right bar of
                // that cell is gone, while the other three cells keep theirs.
                EXPECT_EQ(frameBar == nullptr, start && frameSide == c.opening) << column << ", " << row;
                // The bottom of row 0 and the top of row 1 belong to the frame too, and they stay
                // shut even at the start.
                EXPECT_NE(row == 0 ? tile.wallBottom : tile.wallTop, nullptr) << column << ", " << row;
            }
        }
        app.StepFrames(1);
        // Each of the three opened borders lost two bars, one from either cell, and the frame
        // opening lost one: 20 - 6 - 1 leaves 13 children.
        EXPECT_EQ(generator.mazeHolder->childCount(), 4 + 16 - 2 * 3 - 1);
        GameObject::Destroy(*generator.mazeHolder);
        app.StepFrames(1);
    }
}

TEST(CanvasMazeGenerator, LinksAreTheSidesWithoutABarInsideTheFrameAndFormTheCarversTree) {
    TestApp app;
    struct Case {
        int columns;
        int rows;
        std::uint32_t seed;
    };
    const Case cases[] = {{2, 2, 1}, {3, 5, 8}, {7, 4, 19}, {10, 10, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " seed " << c.seed);
        Random::Seed(c.seed);
        const MazeGeneratorUI& generator = GenerateCanvasMaze(c.columns, c.rows);
        // Seeding again restarts the same number sequence, so the two mazes agree only while the
        // generator uses its draws as Carve does. An extra or reordered draw in the generator can
        // show up here as different borders.
        Random::Seed(c.seed);
        const std::optional<ThinWallCarver> maze = ThinWallCarver::Carve(c.columns, c.rows);
        ASSERT_TRUE(maze);
        EXPECT_EQ(OpenedInnerBorders(generator), CarvedBorderSet(*maze));

        for (int column = 0; column < c.columns; ++column) {
            for (int row = 0; row < c.rows; ++row) {
                const MazeTileUI& tile = Tile(generator, column, row);
                // Gives the link a side should have: the adjoining tile if no bar stands between,
                // otherwise null. The inside test matters at the frame opening, where the bar is
                // gone but no cell lies beyond, and it keeps Tile from being asked for a cell off
                // the grid.
                const auto expected = [&](const GameObject* bar, int x, int y) {
                    const bool inside = x >= 0 && x < c.columns && y >= 0 && y < c.rows;
                    return inside && bar == nullptr ? &Tile(generator, x, y) : nullptr;
                };
                EXPECT_EQ(tile.neighborLeft, expected(tile.wallLeft, column - 1, row));
                EXPECT_EQ(tile.neighborRight, expected(tile.wallRight, column + 1, row));
                EXPECT_EQ(tile.neighborBottom, expected(tile.wallBottom, column, row - 1));
                EXPECT_EQ(tile.neighborTop, expected(tile.wallTop, column, row + 1));
                const int links = LinkCount(tile);
                // A dead end has one link and a junction three or four; corridors and corners have
                // two and stay unmarked.
                EXPECT_EQ(tile.isIntersection, links == 1 || links >= 3);
            }
        }

        // Walks the links from (0, 0). insert reports true only for a tile not met before, so each
        // tile is queued once and the loop ends even if links form a ring. Reaching all 15 tiles
        // of the 3 x 5 maze shows that no cell is cut off.
        std::set<const MazeTileUI*> reached{&Tile(generator, 0, 0)};
        std::queue<const MazeTileUI*> open;
        open.push(&Tile(generator, 0, 0));
        while (!open.empty()) {
            const MazeTileUI* tile = open.front();
            open.pop();
            for (const MazeTileUI* next :
                 {tile->neighborLeft, tile->neighborRight, tile->neighborTop, tile->neighborBottom}) {
                if (next != nullptr && reached.insert(next).second) open.push(next);
            }
        }
        EXPECT_EQ(static_cast<int>(reached.size()), c.columns * c.rows);
        GameObject::Destroy(*generator.mazeHolder);
        app.StepFrames(1);
    }
}

TEST(CanvasMazeGenerator, CellsAndBarsKeepThePlacesGivenThemOnACanvas) {
    TestApp app;
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    Random::Seed(4);
    const MazeGeneratorUI& generator = GenerateCanvasMaze(3, 2, &canvasObject);
    app.StepFrames(2);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row) {
            const MazeTileUI& tile = Tile(generator, column, row);
            // Cell (0, 0) sits at the origin, so cell (2, 1) is expected at (200, 100).
            const Vector2 centre{kCanvasSpacing * static_cast<float>(column),
                                 kCanvasSpacing * static_cast<float>(row)};
            EXPECT_EQ(tile.position, centre);
            // The stored position has to match exactly, while the one read from the transform may
            // carry a small rounding error.
            const Vector3 placed = tile.transform().position();
            EXPECT_NEAR(placed.x, centre.x, 1e-3F);
            EXPECT_NEAR(placed.y, centre.y, 1e-3F);
            if (row == 0) {
                // Stops the test on null, since the next checks dereference the bar. It lies half
                // a spacing below the centre, at y = -50 for row 0, turned by 90 degrees to run
                // along the border.
                ASSERT_NE(tile.wallBottom, nullptr);
                EXPECT_NEAR(tile.wallBottom->transform().position().y, centre.y - kCanvasSpacing * 0.5F,
                            1e-3F);
                EXPECT_NEAR(tile.wallBottom->transform().eulerAngles().z, 90.0F, 1e-3F);
            }
        }
    }
}
