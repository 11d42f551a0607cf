/*
 * Runs one test over three maze generators to check that a size outside their limits is logged and
 * leaves the scene as it was. Each struct adapts one generator to the same three static members,
 * which the typed test reaches through TypeParam.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/game/mazegen/MazeGenerators.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Per generator: how a scene sets it up, its name in the log, and sizes it must refuse as
// {columns, rows}.
struct BlockMaze {
    static MazeGenerator& Generate(int columns, int rows) { return GenerateBlockMaze(columns, rows); }
    static constexpr const char* kName = "MazeGenerator";
    // Odd numbers of blocks from 5 up to a frame round 256 cells.
    static std::vector<GridCell> BadSizes() {
        // Even counts, counts under 5 and negative ones are refused. A frame round 256 cells takes
        // 2 × 256 + 1 = 513 blocks, so 515 is the next odd size above the limit.
        return {{4, 4}, {5, 6}, {6, 5}, {3, 5}, {5, 3}, {-5, 5}, {5, 0}, {515, 5}};
    }
};

struct ThinWallMaze {
    static MazeGeneratorThinWalls& Generate(int columns, int rows) {
        return GenerateThinWallMaze(columns, rows);
    }
    static constexpr const char* kName = "MazeGeneratorThinWalls";
    static std::vector<GridCell> BadSizes() { return {{1, 4}, {4, 1}, {0, 0}, {-3, 2}, {2, 257}}; }
};

struct CanvasMaze {
    static MazeGeneratorUI& Generate(int columns, int rows) { return GenerateCanvasMaze(columns, rows); }
    static constexpr const char* kName = "MazeGeneratorUI";
    static std::vector<GridCell> BadSizes() { return {{1, 2}, {2, 1}, {0, 5}, {-2, -2}, {300, 2}}; }
};

template <class Maze>
class MazeGeneratorSizes : public ::testing::Test {};

using Mazes = ::testing::Types<BlockMaze, ThinWallMaze, CanvasMaze>;
TYPED_TEST_SUITE(MazeGeneratorSizes, Mazes);
}  // namespace

TYPED_TEST(MazeGeneratorSizes, OutsideTheLimitsAreLoggedAndBuildNothing) {
    TestApp app;
    for (const GridCell size : TypeParam::BadSizes()) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        // An off-centre position shows up any attempt to fit the camera to a maze that was
        // refused.
        cameraObject.transform().SetPosition({7.0F, 7.0F, -10.0F});
        cameraObject.AddComponent<Camera>();
        Log::Clear();
        const auto& generator = TypeParam::Generate(size.x, size.y);
        // The message gives rows first although sizes are held as columns, rows: {515, 5} is
        // logged as 5 rows x 515 columns.
        EXPECT_TRUE(Log::Contains(std::string(TypeParam::kName) + ": no maze of " + std::to_string(size.y) +
                                  " rows x " + std::to_string(size.x) + " columns"));
        EXPECT_EQ(generator.mazeHolder->childCount(), 0);
        EXPECT_EQ(generator.mazeHolder->name(), "Holder");
        EXPECT_TRUE(generator.allTiles.empty());
        EXPECT_EQ(cameraObject.transform().position(), Vector3(7.0F, 7.0F, -10.0F));
        GameObject::Destroy(cameraObject);
        // Destroyed objects leave on the next frame, so each round starts with a single main
        // camera.
        app.StepFrames(1);
    }
}
