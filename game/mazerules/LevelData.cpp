/*
 * Turns level text into a fully checked LevelData and writes one back as text. Load and
 * LoadShipped lead to Parse, which hands the JSON tree to ReadLevel; the helpers there throw at
 * the first fault, and Parse turns that into one log line and an empty result, so a caller never
 * receives a half-read level. The grid size must be read and limited first, because the cell
 * checks and the border table depend on it. ToJson writes the same keys that the reader accepts,
 * so a new field has to be added on both sides.
 */
#include "game/mazerules/LevelData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/mazerules/MazeRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <sstream>

namespace {
using nlohmann::json;

// The first fault found in a level file; caught in Parse and written to the log.
struct LevelFault final {
    // Says what is wrong but not in which file; Parse puts the source name in front.
    std::string text;
};

// Being noreturn, it can end a function that returns a value, as in ReadVolcanoType.
[[noreturn]] void Fail(std::string text) { throw LevelFault{std::move(text)}; }

// Without this check a misspelt optional key, such as "thinkingdelay", would go unnoticed and the
// default of 0.5 would be used.
void RequireOnlyKeys(const json& object, std::string_view where,
                     std::initializer_list<std::string_view> keys) {
    for (const auto& item : object.items()) {
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
            Fail(fmt::format("{} has an unknown key \"{}\"", where, item.key()));
        }
    }
}

// For required keys. The reference points into the parsed tree, so it must not outlive that tree.
const json& Member(const json& object, std::string_view where, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(fmt::format("{} lacks \"{}\"", where, key));
    return *found;
}

// The JSON type decides, not the value: 3 is accepted, while 3.0 is stored as a floating-point
// number and refused.
int ReadInt(const json& value, std::string_view what) {
    if (!value.is_number_integer()) Fail(fmt::format("{} must be a whole number", what));
    // Read as signed, a number above the signed 64-bit range would wrap to a negative one.
    const bool tooLarge =
        value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto number = value.get<std::int64_t>();
    if (tooLarge || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(fmt::format("{} is out of range", what));
    }
    return static_cast<int>(number);
}

// Whole numbers are accepted too, so 5 reads as 5.0. The range is tested as a double because
// converting a value such as 1e39 to float would be undefined.
float ReadFloat(const json& value, std::string_view what) {
    if (!value.is_number()) Fail(fmt::format("{} must be a number", what));
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("{} is out of range", what));
    }
    return static_cast<float>(number);
}

// Only an absent key gives the fallback. A key that is present with null or text goes to ReadFloat
// and is refused.
float ReadOptionalFloat(const json& object, const char* key, std::string_view where, float fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : ReadFloat(*found, fmt::format("{} \"{}\"", where, key));
}

// Needs level.columns and level.rows to be set already. The first number is the column, so [3, 0]
// is column 3 in row 0.
GridCell ReadCell(const LevelData& level, const json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 2) Fail(fmt::format("{} must be a cell [x, y]", what));
    const GridCell cell{ReadInt(value[0], what), ReadInt(value[1], what)};
    if (!level.Contains(cell)) {
        Fail(fmt::format("{} ({}, {}) lies outside the {} x {} grid", what, cell.x, cell.y, level.columns,
                         level.rows));
    }
    return cell;
}

// The column and row distances must add up to 1: (2, 3) and (2, 4) pass, while a diagonal pair
// gives 2 and a cell paired with itself gives 0.
bool SideBySide(GridCell a, GridCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Column-major and unique within the grid: with 3 rows, cell (2, 1) is 1 + 2 × 3 = 7.
int CellIndex(const LevelData& level, GridCell cell) { return cell.y + cell.x * level.rows; }

// Follows parents up to the cell that is its own parent, which stands for the whole joined group.
// On the way it points entries at their grandparent to shorten later searches: in the chain 0, 1,
// 2, 3 a search from 0 sets parent[0] to 2, moves to 2 and ends at 3.
int FindRoot(std::vector<int>& parent, int index) {
    while (parent[static_cast<std::size_t>(index)] != index) {
        parent[static_cast<std::size_t>(index)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(index)])];
        index = parent[static_cast<std::size_t>(index)];
    }
    return index;
}

// Accepts only borders that form a perfect maze. A 3 x 3 grid starts as 9 separate groups and each
// accepted border merges two of them, so 8 borders leave a single group. The count is tested
// before the loop because the absence of loops alone would not prove that every cell is joined.
void ReadOpenBorders(LevelData& level, const json& value) {
    if (!value.is_array()) Fail("\"openBorders\" must be a list of cell pairs");
    const int cellCount = level.columns * level.rows;
    if (static_cast<int>(value.size()) != cellCount - 1) {
        Fail(fmt::format("\"openBorders\" lists {} borders; a perfect maze of {} cells has {}", value.size(),
                         cellCount, cellCount - 1));
    }
    // Joining the cells as the borders are read finds loops, and with cells − 1 borders no loop
    // means every cell is reached.
    std::vector<int> parent(static_cast<std::size_t>(cellCount));
    // At first each cell is its own root, a group of one.
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Messages count list entries from 1, here and for enemies and traps.
        const std::string what = fmt::format("open border {}", i + 1);
        const json& pair = value[i];
        if (!pair.is_array() || pair.size() != 2) Fail(fmt::format("{} must be a pair of cells", what));
        const OpenBorder border{ReadCell(level, pair[0], what), ReadCell(level, pair[1], what)};
        if (!SideBySide(border.from, border.to))
            Fail(fmt::format("{} joins cells that are not side by side", what));
        const int rootFrom = FindRoot(parent, CellIndex(level, border.from));
        const int rootTo = FindRoot(parent, CellIndex(level, border.to));
        // A shared root means a route between the two cells exists already. This also catches a
        // repeated border written the other way round, [b, a] after [a, b].
        if (rootFrom == rootTo) Fail(fmt::format("{} closes a loop or repeats a border", what));
        // Links root to root, not cell to cell; relinking a cell that is no root would cut it off
        // from its own group.
        parent[static_cast<std::size_t>(rootFrom)] = rootTo;
        level.openBorders.push_back(border);
    }
}

// The names are case-sensitive. A value that is not a string equals none of them and so reaches
// Fail as well.
VolcanoType ReadVolcanoType(const json& value, std::string_view what) {
    if (value == "slow") return VolcanoType::slow;
    if (value == "normal") return VolcanoType::normal;
    if (value == "fast") return VolcanoType::fast;
    Fail(fmt::format("{} must be \"slow\", \"normal\" or \"fast\"", what));
}

// NaN would slip through both comparisons, here and in RequireWithin; ReadFloat has refused it
// before either is called.
void RequireAboveZero(float value, float highest, std::string_view what) {
    if (value <= 0.0F || value > highest)
        Fail(fmt::format("{} must be above 0 and at most {}", what, highest));
}

// Both ends are allowed, so a thinkingDelay of exactly 0 passes.
void RequireWithin(float value, float lowest, float highest, std::string_view what) {
    if (value < lowest || value > highest)
        Fail(fmt::format("{} must be from {} to {}", what, lowest, highest));
}

// Called before the entries are read, so an overlong list is refused without working through it.
void RequireAtMost(std::size_t count, int highest, std::string_view what) {
    if (count > static_cast<std::size_t>(highest))
        Fail(fmt::format("{} lists {}; the game plays at most {}", what, count, highest));
}

// Needs the grid size, since each cell is checked against it. Only "cell" is required.
void ReadEnemies(LevelData& level, const json& value) {
    if (!value.is_array()) Fail("\"enemies\" must be a list");
    RequireAtMost(value.size(), LevelData::kMaxEnemies, "\"enemies\"");
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = fmt::format("enemy {}", i + 1);
        const json& item = value[i];
        if (!item.is_object()) Fail(fmt::format("{} must be an object", where));
        RequireOnlyKeys(item, where, {"cell", "speed", "thinkingDelay"});
        EnemyData enemy;
        enemy.cell = ReadCell(level, Member(item, where, "cell"), where + " cell");
        // The field's own default serves as the fallback, so the defaults are kept in EnemyData
        // alone.
        enemy.speed = ReadOptionalFloat(item, "speed", where, enemy.speed);
        enemy.thinkingDelay = ReadOptionalFloat(item, "thinkingDelay", where, enemy.thinkingDelay);
        RequireAboveZero(enemy.speed, LevelData::kMaxEnemySpeed, where + " speed");
        RequireWithin(enemy.thinkingDelay, 0.0F, LevelData::kMaxThinkingDelay, where + " thinkingDelay");
        level.enemies.push_back(enemy);
    }
}

// Works like ReadEnemies, but "target" and "bulletSpeed" are required as well. The default
// bulletSpeed of 0 would fail the check below, so it cannot stand in for a missing key.
void ReadTraps(LevelData& level, const json& value) {
    if (!value.is_array()) Fail("\"traps\" must be a list");
    RequireAtMost(value.size(), LevelData::kMaxTraps, "\"traps\"");
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = fmt::format("trap {}", i + 1);
        const json& item = value[i];
        if (!item.is_object()) Fail(fmt::format("{} must be an object", where));
        RequireOnlyKeys(item, where,
                        {"cell", "target", "bulletSpeed", "bulletDelay", "timerToDestroy", "volcanoType"});
        TrapData trap;
        trap.cell = ReadCell(level, Member(item, where, "cell"), where + " cell");
        trap.target = ReadCell(level, Member(item, where, "target"), where + " target");
        trap.bulletSpeed = ReadFloat(Member(item, where, "bulletSpeed"), where + " bulletSpeed");
        trap.bulletDelay = ReadOptionalFloat(item, "bulletDelay", where, trap.bulletDelay);
        trap.timerToDestroy = ReadOptionalFloat(item, "timerToDestroy", where, trap.timerToDestroy);
        // Without the key the trap keeps the default, slow.
        if (const auto type = item.find("volcanoType"); type != item.end()) {
            trap.volcanoType = ReadVolcanoType(*type, where + " volcanoType");
        }
        RequireAboveZero(trap.bulletSpeed, LevelData::kMaxBulletSpeed, where + " bulletSpeed");
        RequireWithin(trap.bulletDelay, LevelData::kMinBulletDelay, LevelData::kMaxBulletDelay,
                      where + " bulletDelay");
        RequireAboveZero(trap.timerToDestroy, LevelData::kMaxTimerToDestroy, where + " timerToDestroy");
        // Tested on its own because a target equal to the cell shares both row and column and
        // would pass the next check.
        if (trap.target == trap.cell) Fail(fmt::format("{} target is its own cell", where));
        // The shot flies straight along one axis: from (2, 3) a target of (2, 7) is accepted, and
        // (4, 7) is refused because both coordinates differ.
        if (trap.target.x != trap.cell.x && trap.target.y != trap.cell.y) {
            Fail(fmt::format("{} target is not in the trap's row or column", where));
        }
        level.traps.push_back(trap);
    }
}

// The order of the steps matters: the size comes before anything that holds a cell, and the start
// before the goal that is compared with it.
LevelData ReadLevel(const json& root) {
    if (!root.is_object()) Fail("the level must be a JSON object");
    RequireOnlyKeys(root, "the level",
                    {"columns", "rows", "CellWidth", "seed", "startX", "startY", "goal", "openBorders",
                     "enemies", "traps"});
    LevelData level;
    level.columns = ReadInt(Member(root, "the level", "columns"), "\"columns\"");
    level.rows = ReadInt(Member(root, "the level", "rows"), "\"rows\"");
    // Both sides are limited before they are multiplied, which keeps the grid to at most 32 × 32 =
    // 1024 cells and the border table small.
    for (const auto& [size, name] : {std::pair{level.columns, "columns"}, std::pair{level.rows, "rows"}}) {
        if (size < MazeRules::kMinimumSize || size > LevelData::kMaxSide) {
            Fail(fmt::format("\"{}\" is {}; it must be {} to {}", name, size, MazeRules::kMinimumSize,
                             LevelData::kMaxSide));
        }
    }
    level.CellWidth = ReadFloat(Member(root, "the level", "CellWidth"), "\"CellWidth\"");
    RequireWithin(level.CellWidth, LevelData::kMinCellWidth, LevelData::kMaxCellWidth, "\"CellWidth\"");
    // A missing seed stays empty, which is different from a seed of 0. The parser stores whole
    // numbers without a minus sign as unsigned, so this type test refuses negatives and fractions
    // together.
    if (const auto seed = root.find("seed"); seed != root.end()) {
        if (!seed->is_number_unsigned() ||
            seed->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
            Fail("\"seed\" must be a whole number from 0 to 4294967295");
        }
        level.seed = seed->get<std::uint32_t>();
    }
    level.startX = ReadInt(Member(root, "the level", "startX"), "\"startX\"");
    level.startY = ReadInt(Member(root, "the level", "startY"), "\"startY\"");
    // The start is stored as two separate keys, so it does not go through ReadCell and needs its
    // own bounds check.
    if (!level.Contains(level.StartCell())) {
        Fail(fmt::format("the start ({}, {}) lies outside the {} x {} grid", level.startX, level.startY,
                         level.columns, level.rows));
    }
    level.goal = ReadCell(level, Member(root, "the level", "goal"), "\"goal\"");
    if (level.goal == level.StartCell()) Fail("the goal is the start cell");
    ReadOpenBorders(level, Member(root, "the level", "openBorders"));
    // A missing "enemies" or "traps" key means the same as an empty list.
    if (const auto enemies = root.find("enemies"); enemies != root.end()) ReadEnemies(level, *enemies);
    if (const auto traps = root.find("traps"); traps != root.end()) ReadTraps(level, *traps);
    return level;
}

// Writes the [x, y] form that ReadCell accepts.
std::string CellText(GridCell cell) { return fmt::format("[{}, {}]", cell.x, cell.y); }

// The reverse of ReadVolcanoType; the two must use the same words or a written level would not
// load.
std::string_view VolcanoTypeName(VolcanoType type) {
    switch (type) {
        case VolcanoType::slow:
            return "slow";
        case VolcanoType::normal:
            return "normal";
        case VolcanoType::fast:
            return "fast";
    }
    return "slow";
}

// Shortest text that reads back as the same float, always with a decimal point.
std::string NumberText(float value) {
    std::string text = fmt::format("{}", value);
    // A whole value such as 2 becomes "2.0", while "0.5" and exponent forms such as "1e+20" stay
    // as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Puts one item on each line, with the comma before every item but the first. An empty list
// becomes [] on the key's own line. The caller sets `last` for the final list, since JSON allows
// no comma before the closing brace.
template <typename Item, typename Format>
void AppendList(std::string& out, std::string_view key, const std::vector<Item>& items, Format format,
                bool last) {
    out += fmt::format("  \"{}\": [", key);
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "\n    " : ",\n    ") + format(items[i]);
    }
    out += items.empty() ? "]" : "\n  ]";
    out += last ? "\n" : ",\n";
}
}  // namespace

// Only a file that cannot be opened is reported here. An empty one goes on as empty text, which
// Parse then refuses as invalid JSON.
std::optional<LevelData> LevelData::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(fmt::format("Level file {}: cannot be read; level not loaded", path.string()));
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

// "Traps" and 3 give mazes/Traps-R/3.json. The number is not checked here; if there is no such
// file, Load logs it and returns nothing.
std::optional<LevelData> LevelData::LoadShipped(std::string_view theme, int number) {
    return Load(Resources::ContentPath(fmt::format("mazes/{}-R/{}.json", theme, number)));
}

// LevelFault does not derive from a standard exception, so it needs its own handler. Both handlers
// only log and then fall through to the empty result.
std::optional<LevelData> LevelData::Parse(std::string_view text, std::string_view sourceName) {
    try {
        return ReadLevel(json::parse(text));
    } catch (const json::exception& error) {
        // Besides syntax errors the reader throws for numbers beyond the double range.
        Log::Error(
            fmt::format("Level file {}: not valid JSON ({}); level not loaded", sourceName, error.what()));
    } catch (const LevelFault& fault) {
        Log::Error(fmt::format("Level file {}: {}; level not loaded", sourceName, fault.text));
    }
    return std::nullopt;
}

// Checks nothing: a level filled in by hand is written as it stands, and its faults show only when
// it is parsed. Optional enemy and trap values are written even when they equal the defaults, and
// the seed line is left out when there is none.
std::string LevelData::ToJson() const {
    std::string out = "{\n";
    out += fmt::format("  \"columns\": {},\n  \"rows\": {},\n", columns, rows);
    out += fmt::format("  \"CellWidth\": {},\n", NumberText(CellWidth));
    if (seed) out += fmt::format("  \"seed\": {},\n", *seed);
    out += fmt::format("  \"startX\": {},\n  \"startY\": {},\n", startX, startY);
    out += fmt::format("  \"goal\": {},\n", CellText(goal));
    AppendList(
        out, "openBorders", openBorders,
        [](const OpenBorder& border) {
            return fmt::format("[{}, {}]", CellText(border.from), CellText(border.to));
        },
        false);
    AppendList(
        out, "enemies", enemies,
        [](const EnemyData& enemy) {
            // Doubled braces are fmt's escape for a single literal brace, here and in the trap
            // format.
            return fmt::format(R"({{"cell": {}, "speed": {}, "thinkingDelay": {}}})", CellText(enemy.cell),
                               NumberText(enemy.speed), NumberText(enemy.thinkingDelay));
        },
        false);
    AppendList(
        out, "traps", traps,
        [](const TrapData& trap) {
            return fmt::format(
                R"({{"cell": {}, "target": {}, "bulletSpeed": {}, "bulletDelay": {}, "timerToDestroy": {}, "volcanoType": "{}"}})",
                CellText(trap.cell), CellText(trap.target), NumberText(trap.bulletSpeed),
                NumberText(trap.bulletDelay), NumberText(trap.timerToDestroy),
                VolcanoTypeName(trap.volcanoType));
        },
        true);
    out += "}\n";
    return out;
}

// The upper bounds are exclusive, so a level whose size is not yet set contains no cell.
bool LevelData::Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}
