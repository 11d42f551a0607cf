/*
 * Checks the shipped maze levels and the table of best swipe counts against each other, against
 * the rules for fair hazards and rising difficulty, and against a fresh run of the generator.
 * LoadAll gives the levels as one flat list, theme by theme, and ReadMoves gives one list of
 * counts per theme in the same order. The tests join the two by position, so that order must hold
 * on both sides.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/mazegen/HazardPlacer.h"
#include "game/mazegen/LevelGenerator.h"
#include "game/mazerules/LevelData.h"
#include "game/mazerules/SwipeRoute.h"
#include "tests/harness/FileText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::filesystem::path LevelPath(std::string_view theme, int number) {
    return Resources::ContentPath(fmt::format("mazes/{}-R/{}.json", theme, number));
}

// Text of nothing but blanks gives an empty string. For "\n 12 " the first kept character is at 2
// and the last at 3, so the length is 3 - 2 + 1 = 2.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(part);
    // getline yields nothing after a final separator, so "1,2," would give two parts; the empty
    // third is added here, which lets a stray comma at the end show up as a bad entry.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The "moves" table read as the level-complete panel reads it: sections split at ";", numbers
// at ",", spaces and line breaks around a number allowed.
std::array<std::vector<int>, 3> ReadMoves() {
    std::array<std::vector<int>, 3> moves;
    const std::vector<std::string> sections = Split(ReadFileText(Resources::ContentPath("moves.txt")), ';');
    EXPECT_EQ(sections.size(), 3U);
    // The bound keeps a table with too many sections from writing past the three lists; the check
    // above has already reported the wrong count.
    for (std::size_t theme = 0; theme < std::min<std::size_t>(sections.size(), 3); ++theme) {
        for (const std::string& entry : Split(sections[theme], ',')) {
            const std::string number = Trimmed(entry);
            std::size_t used = 0;
            // stoi throws on an empty entry or a number too large for int, and stops quietly at
            // other characters: "12x" gives 12 with 2 characters used out of 3, which the next
            // check catches.
            EXPECT_NO_THROW(moves[theme].push_back(std::stoi(number, &used))) << "entry \"" << entry << "\"";
            EXPECT_EQ(used, number.size()) << "entry \"" << entry << "\"";
        }
    }
    return moves;
}

struct ShippedLevel {
    std::string theme;
    int number = 0;
    LevelData level;
};

// Level n of theme t lands at t * LevelsPerTheme + n - 1, but only while every level loads. One
// that doesn't is left out and moves all later ones forward, so tests that index into the list
// check its size first.
std::vector<ShippedLevel> LoadAll() {
    std::vector<ShippedLevel> levels;
    for (std::string_view theme : LevelGenerator::Themes) {
        for (int number = 1; number <= LevelGenerator::LevelsPerTheme; ++number) {
            auto level = LevelData::LoadShipped(theme, number);
            if (level) levels.push_back({std::string(theme), number, std::move(*level)});
        }
    }
    return levels;
}

// Every cell from the trap to its target, both ends included. Each step is -1, 0 or 1 per axis:
// from (2,5) to (2,1) it is (0,-1), giving five cells. The target must lie straight along a row,
// column or exact diagonal, or the walk never meets it and never ends.
std::vector<GridCell> ProjectilePath(const TrapData& trap) {
    std::vector<GridCell> path{trap.cell};
    const int dx = (trap.target.x > trap.cell.x) - (trap.target.x < trap.cell.x);
    const int dy = (trap.target.y > trap.cell.y) - (trap.target.y < trap.cell.y);
    while (!(path.back() == trap.target)) path.push_back({path.back().x + dx, path.back().y + dy});
    return path;
}

bool Has(const std::vector<GridCell>& cells, GridCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class LevelsTest : public ::testing::Test {
protected:
    Engine engine;
    // Runs after the engine member is built, so lines logged while it started don't count against
    // the levels.
    void SetUp() override { Log::Clear(); }
};

TEST_F(LevelsTest, MovesTableHoldsThreeSectionsOfThirtyNumbers) {
    const auto moves = ReadMoves();
    for (const std::vector<int>& section : moves) {
        EXPECT_EQ(section.size(), 30U);
        for (int best : section) EXPECT_GT(best, 0);
    }
}

TEST_F(LevelsTest, EveryLevelLoadsAndItsBestCountIsTheMovesEntry) {
    const auto moves = ReadMoves();
    const std::vector<ShippedLevel> levels = LoadAll();
    EXPECT_EQ(levels.size(), 90U);
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
    for (const ShippedLevel& shipped : levels) {
        SCOPED_TRACE(fmt::format("{} {}", shipped.theme, shipped.number));
        const LevelData& level = shipped.level;
        EXPECT_TRUE(level.Contains(level.StartCell()));
        EXPECT_FLOAT_EQ(level.CellWidth, 1.0F);
        const auto best = SwipeRoute(level).FewestSwipesToGoal();
        ASSERT_TRUE(best) << "goal out of reach";
        // The theme's place in Themes picks its section of the table, so the sections must follow
        // that same order.
        const auto themeIndex = static_cast<std::size_t>(
            std::find(LevelGenerator::Themes.begin(), LevelGenerator::Themes.end(), shipped.theme) -
            LevelGenerator::Themes.begin());
        ASSERT_EQ(moves[themeIndex].size(), 30U);
        // Levels count from 1 and entries from 0: level 7 is compared with entry 6.
        EXPECT_EQ(*best, moves[themeIndex][static_cast<std::size_t>(shipped.number - 1)]);
    }
}

TEST_F(LevelsTest, HazardsStandOnCellsAndLeaveTheStartFair) {
    for (const ShippedLevel& shipped : LoadAll()) {
        SCOPED_TRACE(fmt::format("{} {}", shipped.theme, shipped.number));
        const LevelData& level = shipped.level;
        const SwipeRoute route(level);
        // The start cell and every cell the first swipe can pass through, whichever open side it
        // takes. An enemy on one of these would stand in the way of the very first move.
        std::vector<GridCell> startCorridors{level.StartCell()};
        for (WallPosition side : route.OpenDirections(level.StartCell())) {
            for (GridCell cell : route.Travel(level.StartCell(), side)) startCorridors.push_back(cell);
        }
        for (const EnemyData& enemy : level.enemies) {
            EXPECT_TRUE(level.Contains(enemy.cell));
            EXPECT_FALSE(Has(startCorridors, enemy.cell))
                << "enemy at " << enemy.cell.x << "," << enemy.cell.y;
            EXPECT_GE(HazardPlacer::HeadStart(level, enemy), 0.0F)
                << "enemy at " << enemy.cell.x << "," << enemy.cell.y
                << " can get in the way of a steady player";
        }
        for (const TrapData& trap : level.traps) {
            EXPECT_TRUE(level.Contains(trap.cell) && level.Contains(trap.target));
            for (GridCell cell : ProjectilePath(trap)) {
                EXPECT_FALSE(cell == level.StartCell() || cell == level.goal);
                EXPECT_FALSE(route.IsIntersection(cell)) << "fire over a cell where the pig stands";
            }
            EXPECT_GE(trap.timerToDestroy, 20.0F);
        }
    }
}

TEST_F(LevelsTest, EachThemeGetsHarderLevelByLevel) {
    const std::vector<ShippedLevel> levels = LoadAll();
    const auto moves = ReadMoves();
    ASSERT_EQ(levels.size(), 90U);
    for (std::size_t theme = 0; theme < 3; ++theme) {
        // Points at level 1 of the theme, so first[i] is level i + 1. Pairs are compared within a
        // theme only, which lets the next theme begin small again.
        const ShippedLevel* first = &levels[theme * 30];
        EXPECT_EQ(first->level.columns, 3);
        EXPECT_EQ(first->level.rows, 4);
        for (int i = 1; i < 30; ++i) {
            const LevelData& before = first[i - 1].level;
            const LevelData& level = first[i].level;
            SCOPED_TRACE(fmt::format("{} {}", first[i].theme, i + 1));
            EXPECT_GE(level.columns, before.columns);
            EXPECT_GE(level.rows, before.rows);
            EXPECT_LE(level.columns, 8);
            EXPECT_LE(level.rows, 12);
            // Best counts may dip between neighbours, so each is held against the one three levels
            // earlier: level 4 against level 1, level 5 against level 2.
            if (i >= 3) {
                EXPECT_GE(moves[theme][static_cast<std::size_t>(i)],
                          moves[theme][static_cast<std::size_t>(i - 3)]);
            }
            EXPECT_GE(level.enemies.size(), before.enemies.size());
            EXPECT_GE(level.traps.size(), before.traps.size());
            // The first enemy stands for its level here, and the comparison is skipped where
            // either level has none.
            if (!level.enemies.empty() && !before.enemies.empty()) {
                EXPECT_GE(level.enemies[0].speed, before.enemies[0].speed);
                EXPECT_LE(level.enemies[0].thinkingDelay, before.enemies[0].thinkingDelay);
            }
            if (!level.traps.empty() && !before.traps.empty()) {
                EXPECT_GE(level.traps[0].bulletSpeed, before.traps[0].bulletSpeed);
                EXPECT_LE(level.traps[0].bulletDelay, before.traps[0].bulletDelay);
            }
        }
    }
    // Indexes 0, 30 and 60 are the first levels of the three themes; 59 and 89 are the last levels
    // of the second and third.
    EXPECT_TRUE(levels[0].level.enemies.empty() && levels[0].level.traps.empty());
    EXPECT_FALSE(levels[30].level.enemies.empty());
    EXPECT_FALSE(levels[60].level.traps.empty());
    EXPECT_GT(levels[89].level.traps.size(), levels[59].level.traps.size());
}

// The generator must give the same result on every run, and a change to it has to come with
// regenerated level files and table. The text is compared whole, so a difference in spacing fails
// as well.
TEST_F(LevelsTest, GeneratorRewritesTheCommittedFilesExactly) {
    std::array<std::vector<int>, 3> bestSwipes;
    for (std::size_t theme = 0; theme < LevelGenerator::Themes.size(); ++theme) {
        const auto levels = LevelGenerator::GenerateTheme(LevelGenerator::Themes[theme]);
        ASSERT_EQ(levels.size(), 30U);
        for (const GeneratedLevel& generated : levels) {
            const std::filesystem::path path = LevelPath(LevelGenerator::Themes[theme], generated.number);
            EXPECT_EQ(generated.level.ToJson(), ReadFileText(path)) << path;
            bestSwipes[theme].push_back(generated.bestSwipes);
        }
    }
    EXPECT_EQ(LevelGenerator::MovesText(bestSwipes), ReadFileText(Resources::ContentPath("moves.txt")));
}
}  // namespace
