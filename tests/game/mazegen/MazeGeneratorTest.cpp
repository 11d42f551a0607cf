/*
 * Checks the generator that makes a maze out of square blocks, where floor blocks carry a MazeTile
 * and wall blocks a WallTile. Cells stand at odd columns and rows, and a passage is a wall block
 * turned into floor between two of them. The tests build mazes from fixed random seeds, read the
 * blocks back by grid position, and compare them with ThinWallCarver's result or with the links
 * the tiles found by probing. Loops that build several mazes destroy the holder and step a frame
 * between rounds.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeGenerator.h"
#include "game/mazegen/MazeGeneratorBlockTemplate.h"
#include "game/mazegen/MazeTile.h"
#include "game/mazegen/WallTile.h"
#include "game/mazerules/GridIndex.h"
#include "tests/game/mazegen/MazeGenerators.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace {
// Blocks are stored column by column, so the index needs the number of rows. Passing the number of
// columns instead would go unnoticed on square mazes and pick wrong blocks on the others.
GameObject& Block(const MazeGenerator& generator, int column, int row) {
    return *generator.allTiles.at(ColumnMajorIndex(column, row, generator.rows));
}

// True for the outermost ring of blocks, corners included.
bool IsFrame(const MazeGenerator& generator, int column, int row) {
    return column == 0 || row == 0 || column == generator.columns - 1 || row == generator.rows - 1;
}

// Grid positions of the floor blocks that began as wall blocks.
std::vector<std::pair<int, int>> OpenedBlocks(const MazeGenerator& generator, bool frame) {
    std::vector<std::pair<int, int>> opened;
    for (int column = 0; column < generator.columns; ++column) {
        for (int row = 0; row < generator.rows; ++row) {
            // Cells are floor from the start, so they are left out: in a 5 × 5 maze these are
            // (1,1), (1,3), (3,1) and (3,3). Any other block with a MazeTile must have been
            // opened.
            const bool cell = column % 2 == 1 && row % 2 == 1 && !IsFrame(generator, column, row);
            if (!cell && IsFrame(generator, column, row) == frame &&
                Block(generator, column, row).GetComponent<MazeTile>() != nullptr)
                opened.emplace_back(column, row);
        }
    }
    return opened;
}

// Each comparison adds 0 or 1, so the result runs from 0 for an isolated tile to 4 for a crossing.
int NeighbourCount(const MazeTile& tile) {
    return (tile.neighborLeft != nullptr) + (tile.neighborRight != nullptr) + (tile.neighborTop != nullptr) +
           (tile.neighborBottom != nullptr);
}
}  // namespace

TEST(BlockMazeGenerator, FiveByFiveHasFourCellsThreeInnerOpeningsAndOneFrameOpeningBesideTheStart) {
    TestApp app;
    struct Case {
        int columnDraw;
        int rowDraw;
        int startColumn;
        int startRow;
        int openingColumn;
    };
    // A draw d for the start cell becomes block 2d + 1, so draws 1, 0 start at block (3,1). The
    // frame opens in the start's row on the nearer side: column 0 for start column 1, column 4 for
    // start column 3.
    const Case cases[] = {{0, 0, 1, 1, 0}, {1, 0, 3, 1, 4}, {0, 1, 1, 3, 0}, {1, 1, 3, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startColumn << ", " << c.startRow);
        Random::Seed(5);
        // Only the two draws that choose the start are scripted. The result must hold whichever
        // way the rest of the maze is carved.
        Random::ScriptNextInts({c.columnDraw, c.rowDraw});
        const MazeGenerator& generator = GenerateBlockMaze(5, 5);

        EXPECT_EQ(generator.groundTilesTotal, 4);
        EXPECT_EQ(generator.visitedTiles, 4);
        for (const auto& [column, row] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}}) {
            const auto* cell = Block(generator, column, row).GetComponent<MazeTile>();
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->visited);
            EXPECT_EQ(cell->position, Vector2(static_cast<float>(column), static_cast<float>(row)));
        }
        // Joining four cells without a loop takes exactly three openings.
        EXPECT_EQ(OpenedBlocks(generator, false).size(), 3U);
        const std::vector<std::pair<int, int>> frameOpenings = OpenedBlocks(generator, true);
        ASSERT_EQ(frameOpenings.size(), 1U);
        EXPECT_EQ(frameOpenings[0], std::pair(c.openingColumn, c.startRow));

        int groundTiles = 0;
        for (const GameObject* block : generator.allTiles) {
            const bool floor = block->GetComponent<MazeTile>() != nullptr;
            // Tag, MazeTile and WallTile must agree on every block before any frame is stepped, so
            // an opened block may no longer show its WallTile to GetComponent.
            EXPECT_EQ(block->CompareTag("GroundTile"), floor) << block->name();
            EXPECT_EQ(block->GetComponent<WallTile>() == nullptr, floor) << block->name();
            groundTiles += floor ? 1 : 0;
        }
        // Four cells, three inner openings and one frame opening make eight.
        EXPECT_EQ(groundTiles, 8);
        GameObject::Destroy(*generator.mazeHolder);
        app.StepFrames(1);
    }
}

TEST(BlockMazeGenerator, AnOpenedBlockBecomesAHalfSizeFloorTrigger) {
    TestApp app;
    Random::Seed(11);
    const MazeGenerator& generator = GenerateBlockMaze(7, 7);
    const auto opened = OpenedBlocks(generator, false);
    ASSERT_FALSE(opened.empty());
    for (const auto& [column, row] : opened) {
        const GameObject& block = Block(generator, column, row);
        const auto* box = block.GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), Vector2(0.5F, 0.5F));
        EXPECT_TRUE(box->isTrigger());
        EXPECT_EQ(block.GetComponent<SpriteRenderer>()->sprite, "Maze/FloorClassic");
        EXPECT_EQ(block.GetComponent<MazeTile>()->position,
                  Vector2(static_cast<float>(column), static_cast<float>(row)));
    }
    // After a frame the component list itself is searched, which shows that the WallTile has
    // really been removed and not merely hidden from GetComponent.
    app.StepFrames(1);
    for (const auto& [column, row] : opened) {
        const GameObject& block = Block(generator, column, row);
        for (const auto& component : block.components())
            EXPECT_EQ(dynamic_cast<const WallTile*>(component.get()), nullptr);
    }
}

TEST(BlockMazeGenerator, CarvesTheThinWallCarversMazeOnItsGridOfCells) {
    TestApp app;
    struct Case {
        int columns;
        int rows;
        std::uint32_t seed;
    };
    const Case cases[] = {{5, 5, 3}, {7, 9, 21}, {11, 5, 8}, {13, 13, 2024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << " seed " << c.seed);
        Random::Seed(c.seed);
        const MazeGenerator& generator = GenerateBlockMaze(c.columns, c.rows);
        // Seeding again makes the carver use the same draws as the generator did. The sizes differ
        // because n cells take 2n + 1 blocks: 7 × 9 blocks hold 3 × 4 cells.
        Random::Seed(c.seed);
        const std::optional<ThinWallCarver> maze =
            ThinWallCarver::Carve((c.columns - 1) / 2, (c.rows - 1) / 2);
        ASSERT_TRUE(maze);

        std::set<Border> expected;
        for (const CarvedBorder& border : maze->CarvedBorders())
            expected.insert(MakeBorder(border.from, border.to));
        std::set<Border> carved;
        for (const auto& [column, row] : OpenedBlocks(generator, false)) {
            // A block between two cells of one row stands on an even column.
            const bool betweenColumns = column % 2 == 0;
            // The blocks on either side of the opening are cells, and halving their odd positions,
            // rounding down, gives the cell numbers. Block (2,1) lies between blocks (1,1) and
            // (3,1), hence cells (0,0) and (1,0); block (1,2) lies between cells (0,0) and (0,1).
            const GridCell a{(betweenColumns ? column - 1 : column) / 2,
                             (betweenColumns ? row : row - 1) / 2};
            const GridCell b{(betweenColumns ? column + 1 : column) / 2,
                             (betweenColumns ? row : row + 1) / 2};
            carved.insert(MakeBorder(a, b));
        }
        EXPECT_EQ(carved, expected);
        const GridCell start = maze->StartCell();
        const int openingColumn = start.x == 0 ? 0 : c.columns - 1;
        // Comparing the whole list also proves that the frame has just one opening. A start in
        // cell row 5 puts it at block row 11.
        EXPECT_EQ(OpenedBlocks(generator, true), (std::vector{std::pair(openingColumn, 2 * start.y + 1)}));
        GameObject::Destroy(*generator.mazeHolder);
        app.StepFrames(1);
    }
}

// A graph is a tree when it is connected and has one link fewer than it has nodes, so the test
// counts the links and then walks them. Either check alone would miss a loop paired with a cut-off
// piece.
TEST(BlockMazeGenerator, ProbedNeighboursFormATreeOverEveryFloorBlock) {
    TestApp app;
    Random::Seed(77);
    const MazeGenerator& generator = GenerateBlockMaze(11, 15);
    std::vector<const MazeTile*> floor;
    for (const GameObject* block : generator.allTiles) {
        if (const auto* tile = block->GetComponent<MazeTile>()) floor.push_back(tile);
    }
    int links = 0;
    for (const MazeTile* tile : floor) {
        links += NeighbourCount(*tile);
        // Every link must be returned by the tile it leads to; otherwise halving the sum below
        // would not give the number of links.
        if (tile->neighborRight != nullptr) {
            EXPECT_EQ(tile->neighborRight->neighborLeft, tile);
        }
        if (tile->neighborTop != nullptr) {
            EXPECT_EQ(tile->neighborTop->neighborBottom, tile);
        }
        if (tile->neighborLeft != nullptr) {
            EXPECT_EQ(tile->neighborLeft->neighborRight, tile);
        }
        if (tile->neighborBottom != nullptr) {
            EXPECT_EQ(tile->neighborBottom->neighborTop, tile);
        }
        for (const MazeTile* next :
             {tile->neighborLeft, tile->neighborRight, tile->neighborTop, tile->neighborBottom}) {
            if (next != nullptr) {
                EXPECT_NEAR(Vector2::Distance(tile->position, next->position), 1.0F, 1e-5F);
            }
        }
    }
    // An 11 × 15 maze has 35 cells, 34 inner openings and one frame opening, so 70 floor blocks
    // and 69 links.
    EXPECT_EQ(links / 2, static_cast<int>(floor.size()) - 1);

    std::set<const MazeTile*> reached{floor.front()};
    std::queue<const MazeTile*> open;
    open.push(floor.front());
    while (!open.empty()) {
        const MazeTile* tile = open.front();
        open.pop();
        for (const MazeTile* next :
             {tile->neighborLeft, tile->neighborRight, tile->neighborTop, tile->neighborBottom}) {
            // Insertion succeeds only the first time a tile is met, so each tile is queued once
            // and the walk ends even if there were a loop.
            if (next != nullptr && reached.insert(next).second) open.push(next);
        }
    }
    EXPECT_EQ(reached.size(), floor.size());
}

TEST(BlockMazeGenerator, CornersDeadEndsAndJunctionsStopAPieceButStraightRunsDoNot) {
    TestApp app;
    Random::Seed(31);
    const MazeGenerator& generator = GenerateBlockMaze(15, 15);
    std::map<std::string, int> seen;
    for (const GameObject* block : generator.allTiles) {
        const auto* tile = block->GetComponent<MazeTile>();
        if (tile == nullptr) continue;
        const bool vertical = tile->neighborTop != nullptr || tile->neighborBottom != nullptr;
        const bool horizontal = tile->neighborLeft != nullptr || tile->neighborRight != nullptr;
        const int count = NeighbourCount(*tile);
        // Junctions need no term of their own: an axis offers at most two neighbours, so three or
        // more always include both axes.
        const bool stops = (vertical && horizontal) || count == 1;
        EXPECT_EQ(tile->isIntersection, stops)
            << block->name() << " at " << tile->position.x << ", " << tile->position.y;
        if (count == 2) ++seen[vertical && horizontal ? "corner" : "straight"];
        if (count == 1) ++seen["dead end"];
        if (count >= 3) ++seen["junction"];
        // Walls found by the probes are the unopened blocks beside the tile.
        for (const WallTile* wall : {tile->wallLeft, tile->wallRight, tile->wallTop, tile->wallBottom}) {
            if (wall != nullptr) {
                EXPECT_NEAR(Vector2::Distance(tile->position, wall->position), 1.0F, 1e-5F);
            }
        }
    }
    // The seed must yield every kind of tile, or the rule above would pass without having been
    // tried on it.
    for (const char* kind : {"corner", "straight", "dead end", "junction"}) EXPECT_GT(seen[kind], 0) << kind;
}

TEST(BlockMazeGenerator, MissingTemplatesAreLoggedAndBuildNothing) {
    TestApp app;
    GameObject& holder = GameObject::Create("Blocks");
    Log::Clear();
    CreateGenerator<MazeGenerator>([&](MazeGenerator& generator) {
        generator.columns = 5;
        generator.rows = 5;
        generator.mazeHolder = &holder;
        // The size is a valid one and the holder is present, so a refusal here cannot come from
        // either of them.
        generator.wallTile = &MazeGeneratorBlockTemplate::BuildWall;
    });
    EXPECT_TRUE(Log::Contains("MazeGenerator: no maze without"));
    EXPECT_EQ(holder.childCount(), 0);
}
