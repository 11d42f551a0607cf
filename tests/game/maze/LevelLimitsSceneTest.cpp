/*
 * Builds a level that uses the limits of LevelData, writes it into a temporary content folder and
 * runs it for forty seconds of game time. The test first checks that the reader accepts the level,
 * then opens it as Enemies level 1 and checks that it loaded and kept running.
 */
#include "engine/core/Resources.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazerules/LevelData.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <fstream>

namespace {
// A comb of the largest grid: every column open from bottom to top, joined along the bottom
// row. Enemies and volcanoes at every limit the reader allows, spread over the upper rows.
LevelData LargestLevel() {
    LevelData level;
    level.columns = LevelData::kMaxSide;
    level.rows = LevelData::kMaxSide;
    level.CellWidth = LevelData::kMinCellWidth;
    level.goal = {level.columns - 1, level.rows - 1};
    for (int x = 0; x < level.columns; ++x) {
        // Each column has its own shaft and meets the others only in row 0, so one route joins any
        // two cells. A side of 3 gives 6 upright and 2 level openings, 8 for 9 cells.
        for (int y = 0; y + 1 < level.rows; ++y) level.openBorders.push_back({{x, y}, {x, y + 1}});
        if (x + 1 < level.columns) level.openBorders.push_back({{x, 0}, {x + 1, 0}});
    }
    for (int index = 0; index < LevelData::kMaxEnemies; ++index) {
        level.enemies.push_back({{index, level.rows / 2}, LevelData::kMaxEnemySpeed, 0.0F});
    }
    for (int index = 0; index < LevelData::kMaxTraps; ++index) {
        // Trap 0 takes columns 0 and 1, trap 1 columns 2 and 3, so no two traps share a cell.
        level.traps.push_back({{index * 2, 4},
                               {index * 2 + 1, 4},
                               LevelData::kMaxBulletSpeed,
                               LevelData::kMinBulletDelay,
                               LevelData::kMaxTimerToDestroy,
                               VolcanoType::fast});
    }
    return level;
}

// The shipped content with the first Enemies level replaced.
std::filesystem::path ContentWithLevel(const std::filesystem::path& folder, const LevelData& level) {
    // The mazes entry is not linked, because writing through a link would change the shipped
    // levels.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::ContentFolder())) {
        if (entry.path().filename() != "mazes")
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    }
    std::filesystem::create_directories(folder / "mazes" / "Enemies-R");
    std::ofstream(folder / "mazes" / "Enemies-R" / "1.json") << level.ToJson();
    return folder;
}
}  // namespace

class LevelLimits : public MazeSceneFixture {};

TEST_F(LevelLimits, ALevelAtEveryLimitPlaysFortySeconds) {
    const LevelData level = LargestLevel();
    ASSERT_TRUE(LevelData::Parse(level.ToJson(), "largest.json"));
    const std::filesystem::path content = TestApp::MakeTempFolder();
    OpenLevel("Enemies", 1, {}, [&] { Resources::SetContentFolder(ContentWithLevel(content, level)); });
    app->StepSeconds(40.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    const auto* holder = GameObject::FindObjectOfType<MazeHolder>();
    ASSERT_NE(holder, nullptr);
    // Shows that the generated level was opened and not another one.
    EXPECT_EQ(holder->rows, LevelData::kMaxSide);
    for (const std::string& line : TestApp::LogLines())
        EXPECT_EQ(line.find("not loaded"), std::string::npos) << line;
    // Removes the links themselves, not the content they point to.
    std::filesystem::remove_all(content);
}
