/*
 * Feeds level texts to LevelData::Parse and checks either the level that comes back or the one
 * line in the log that explains why there is none. The tests build on a single good level: it is
 * read as it stands, read with optional keys left out, written and read back, saved to disk for
 * Load, and spoiled one way at a time by a table of faults. The log is state shared by the whole
 * program, so it is cleared before each test and again before each table entry; otherwise the
 * checks on its length would count older lines.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mazerules/LevelData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {
using nlohmann::json;

// A 3 x 2 snake, (0,0) along the bottom row, up and back along the top row to (0,1).
json ValidLevel() {
    // The 6 cells are joined by 5 borders, one fewer than the cells, which is what a perfect maze
    // needs. Cases that spoil a border therefore replace one and keep the count at 5, so that the
    // count is not the fault found. Each call parses afresh, so a test may edit its copy freely.
    return json::parse(R"({
        "columns": 3, "rows": 2, "CellWidth": 1.0, "seed": 7, "startX": 0, "startY": 0, "goal": [0, 1],
        "openBorders": [[[0, 0], [1, 0]], [[1, 0], [2, 0]], [[2, 0], [2, 1]], [[2, 1], [1, 1]], [[1, 1], [0, 1]]],
        "enemies": [{"cell": [2, 1], "speed": 1.25, "thinkingDelay": 0.4}],
        "traps": [{"cell": [1, 0], "target": [1, 1], "bulletSpeed": 2.5, "bulletDelay": 4.0,
                   "timerToDestroy": 40.0, "volcanoType": "fast"}]
    })");
}

// Gives each test a new Engine and an empty log.
class LevelDataTest : public ::testing::Test {
protected:
    // Built before SetUp runs, so whatever is logged while it starts is cleared too.
    Engine engine;
    void SetUp() override { Log::Clear(); }
};

TEST_F(LevelDataTest, ReadsEveryFieldOfAValidLevel) {
    const auto level = LevelData::Parse(ValidLevel().dump(), "valid.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->columns, 3);
    EXPECT_EQ(level->rows, 2);
    EXPECT_FLOAT_EQ(level->CellWidth, 1.0F);
    EXPECT_EQ(level->seed, 7U);
    // The text holds the start as two separate numbers, startX and startY, while the goal is an
    // [x, y] pair; both are compared as cells.
    EXPECT_EQ(level->StartCell(), (GridCell{0, 0}));
    EXPECT_EQ(level->goal, (GridCell{0, 1}));
    ASSERT_EQ(level->openBorders.size(), 5U);
    EXPECT_EQ(level->openBorders[2], (OpenBorder{{2, 0}, {2, 1}}));
    ASSERT_EQ(level->enemies.size(), 1U);
    EXPECT_EQ(level->enemies[0], (EnemyData{{2, 1}, 1.25F, 0.4F}));
    ASSERT_EQ(level->traps.size(), 1U);
    EXPECT_EQ(level->traps[0], (TrapData{{1, 0}, {1, 1}, 2.5F, 4.0F, 40.0F, VolcanoType::fast}));
    // A good level must leave the log empty, so a warning on valid input would fail here.
    EXPECT_TRUE(Log::Lines().empty());
}

// bulletSpeed stays in the trap because it has no default: the table below expects a fault when it
// is missing. Given as the whole number 3, it must still be read as 3.0.
TEST_F(LevelDataTest, OmittedHazardSettingsTakeTheirDefaults) {
    json text = ValidLevel();
    text["enemies"] = json::parse(R"([{"cell": [2, 1]}])");
    text["traps"] = json::parse(R"([{"cell": [1, 0], "target": [1, 1], "bulletSpeed": 3}])");
    text.erase("seed");
    const auto level = LevelData::Parse(text.dump(), "defaults.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->enemies[0], (EnemyData{{2, 1}, 1.0F, 0.5F}));
    EXPECT_EQ(level->traps[0], (TrapData{{1, 0}, {1, 1}, 3.0F, 5.0F, 20.0F, VolcanoType::slow}));
    // Leaving the seed out is no fault; the level then holds a seed that tests as false, where the
    // full level gave 7.
    EXPECT_FALSE(level->seed);
}

// Comparing the levels shows that nothing is lost in writing, and comparing the two texts shows
// that writing is stable: a second pass through Parse and ToJson changes no character.
TEST_F(LevelDataTest, WrittenTextReadsBackAsTheSameLevel) {
    const auto level = LevelData::Parse(ValidLevel().dump(), "valid.json");
    ASSERT_TRUE(level);
    const std::string text = level->ToJson();
    const auto again = LevelData::Parse(text, "again.json");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *level);
    EXPECT_EQ(again->ToJson(), text);
    // The volcano type must be written as its word, not as a number. The blank after the colon
    // belongs to the spaced-out form ToJson writes; a compact dump() would have none.
    EXPECT_NE(text.find("\"volcanoType\": \"fast\""), std::string::npos);
}

TEST_F(LevelDataTest, LoadsFromAPathAndNamesAFileThatCannotBeRead) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "LevelDataTest";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "1.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(path) << ValidLevel().dump(2);
    EXPECT_TRUE(LevelData::Load(path));

    const std::filesystem::path missing = folder / "missing.json";
    EXPECT_FALSE(LevelData::Load(missing));
    // The log line must carry the path as it was passed in, so that a reader can tell which file
    // failed.
    EXPECT_TRUE(Log::Contains("Level file " + missing.string() + ": cannot be read"));
}

// One way to spoil a level. The text is a function so that it is made when the test runs, not
// while the table is set up before main, and fault is just a piece of the expected log line, not
// the whole of it.
struct MalformedCase {
    const char* name;
    std::function<std::string()> text;
    const char* fault;
};

// Wraps an edit into a maker of level text. The edit is captured by copy because the lambda passed
// in is a temporary that is gone by the time the text is asked for, and each call edits a new
// level, so no case sees the changes of another.
std::function<std::string()> Edited(const std::function<void(json&)>& edit) {
    return [edit] {
        json level = ValidLevel();
        edit(level);
        return level.dump();
    };
}

// The valid level's text with one piece of it written differently.
std::string Replaced(const std::string& piece, const std::string& replacement) {
    // Works on text because a json value cannot hold these numbers: 1e400 is past the range of a
    // double, so it can only reach the parser as written digits. The piece must match the compact
    // dump, which has no blanks, as in "rows":2.
    std::string text = ValidLevel().dump();
    const std::size_t at = text.find(piece);
    // An EXPECT rather than an ASSERT, since an ASSERT returns without a value and does not
    // compile in a function that returns a string.
    EXPECT_NE(at, std::string::npos) << piece;
    // When the piece is missing the text goes back unchanged, as replace would throw on npos. The
    // level is then valid and the case fails a second time in the test itself.
    return at == std::string::npos ? text : text.replace(at, piece.size(), replacement);
}

// Numeric limits are mostly tried just past their edge, such as 33 columns where 32 is the most,
// or a bulletSpeed of 10.5 where 10 is. Messages count borders, enemies and traps from 1, while
// the edits index from 0, so an edit of openBorders[4] is reported as open border 5.
const MalformedCase malformedCases[] = {
    {"empty file", [] { return std::string(); }, "not valid JSON"},
    {"cut short", [] { return ValidLevel().dump().substr(0, 40); }, "not valid JSON"},
    {"not an object", [] { return std::string("[1, 2]"); }, "must be a JSON object"},
    {"unknown key", Edited([](json& l) { l["colums"] = 3; }), "unknown key \"colums\""},
    {"no columns", Edited([](json& l) { l.erase("columns"); }), "lacks \"columns\""},
    {"rows as text", Edited([](json& l) { l["rows"] = "2"; }), "\"rows\" must be a whole number"},
    {"fractional columns", Edited([](json& l) { l["columns"] = 2.5; }), "\"columns\" must be a whole number"},
    {"one column", Edited([](json& l) { l["columns"] = 1; }), "\"columns\" is 1"},
    {"huge grid", Edited([](json& l) { l["rows"] = 100000; }), "\"rows\" is 100000"},
    {"columns beyond 64 signed bits", Edited([](json& l) { l["columns"] = 18446744073709551615ULL; }),
     "\"columns\" is out of range"},
    {"cell width beyond double", [] { return Replaced(R"("CellWidth":1.0)", R"("CellWidth":1e400)"); },
     "number overflow"},
    {"whole number beyond double",
     [] { return Replaced(R"("rows":2)", R"("rows":7777777777777777777e7777777)"); }, "number overflow"},
    {"no cell width", Edited([](json& l) { l.erase("CellWidth"); }), "lacks \"CellWidth\""},
    {"zero cell width", Edited([](json& l) { l["CellWidth"] = 0; }), "\"CellWidth\" must be from 0.25 to 4"},
    {"vanishing cell width", Edited([](json& l) { l["CellWidth"] = 1e-30; }),
     "\"CellWidth\" must be from 0.25"},
    {"vast cell width", Edited([](json& l) { l["CellWidth"] = 4.5; }), "\"CellWidth\" must be from 0.25"},
    {"grid beyond what plays", Edited([](json& l) { l["columns"] = 33; }),
     "\"columns\" is 33; it must be 2 to 32"},
    {"too many enemies", Edited([](json& l) {
         // Seventeen enemies is one above the limit of 16. They are all good ones on a cell inside
         // the grid, so the length of the list is the one fault.
         l["enemies"] = json::array();
         for (int i = 0; i < 17; ++i) l["enemies"].push_back({{"cell", {2, 1}}});
     }),
     "\"enemies\" lists 17; the game plays at most 16"},
    {"too many traps", Edited([](json& l) {
         // The level already has one trap, so 16 copies of it make 17.
         for (int i = 0; i < 16; ++i) l["traps"].push_back(l["traps"][0]);
     }),
     "\"traps\" lists 17; the game plays at most 16"},
    {"negative seed", Edited([](json& l) { l["seed"] = -1; }), "\"seed\" must be a whole number"},
    {"start outside", Edited([](json& l) { l["startX"] = 3; }),
     "the start (3, 0) lies outside the 3 x 2 grid"},
    {"goal outside", Edited([](json& l) {
         // Rows run from 0 to 1 in a grid of 2, so y = 2 is the first row outside.
         l["goal"] = {0, 2};
     }),
     "\"goal\" (0, 2) lies outside"},
    {"goal not a cell", Edited([](json& l) { l["goal"] = {0}; }), "\"goal\" must be a cell [x, y]"},
    {"goal on start", Edited([](json& l) {
         l["goal"] = {0, 0};
     }),
     "the goal is the start cell"},
    {"borders not a list", Edited([](json& l) { l["openBorders"] = 5; }), "must be a list of cell pairs"},
    {"border missing", Edited([](json& l) { l["openBorders"].erase(4); }),
     "lists 4 borders; a perfect maze of 6"},
    {"border not a pair", Edited([](json& l) {
         // A list with a single cell in place of the second border.
         l["openBorders"][1] = {{1, 0}};
     }),
     "open border 2 must be a pair"},
    {"border outside", Edited([](json& l) {
         // The first cell is fine; the message must name the second, at x = -1, as the one
         // outside.
         l["openBorders"][4] = {{0, 1}, {-1, 1}};
     }),
     "open border 5 (-1, 1) lies outside"},
    {"border across a gap", Edited([](json& l) {
         // Both cells are inside the grid and in the same row, but x = 0 and x = 2 are two columns
         // apart.
         l["openBorders"][4] = {{0, 1}, {2, 1}};
     }),
     "open border 5 joins cells that are not side by side"},
    {"border twice", Edited([](json& l) {
         // This is the first border with its cells swapped. The order of the two cells makes no
         // difference, so it joins cells that are already connected and is reported as a loop.
         l["openBorders"][4] = {{1, 0}, {0, 0}};
     }),
     "open border 5 closes a loop"},
    {"loop", Edited([](json& l) {
         // The four borders before it already link (1,0) to (1,1) by way of (2,0) and (2,1), so
         // this one closes a ring. The count is still 5, which shows that counting alone does not
         // prove a maze perfect: (0,1), the goal, would be cut off.
         l["openBorders"][4] = {{1, 1}, {1, 0}};
     }),
     "open border 5 closes a loop"},
    {"enemies not a list", Edited([](json& l) { l["enemies"] = json::object(); }),
     "\"enemies\" must be a list"},
    {"enemy outside", Edited([](json& l) {
         l["enemies"][0]["cell"] = {3, 1};
     }),
     "enemy 1 cell (3, 1) lies outside"},
    {"enemy without cell", Edited([](json& l) { l["enemies"][0].erase("cell"); }), "enemy 1 lacks \"cell\""},
    {"still enemy", Edited([](json& l) { l["enemies"][0]["speed"] = 0; }), "enemy 1 speed must be above 0"},
    {"enemy speed as text", Edited([](json& l) { l["enemies"][0]["speed"] = "fast"; }),
     "speed\" must be a number"},
    {"negative thinking", Edited([](json& l) { l["enemies"][0]["thinkingDelay"] = -1; }),
     "enemy 1 thinkingDelay must be from 0 to 10"},
    {"endless thinking", Edited([](json& l) { l["enemies"][0]["thinkingDelay"] = 11; }),
     "enemy 1 thinkingDelay must be from 0 to 10"},
    {"enemy faster than the pig", Edited([](json& l) { l["enemies"][0]["speed"] = 5.5; }),
     "enemy 1 speed must be above 0 and at most 5"},
    {"enemy typo", Edited([](json& l) { l["enemies"][0]["sped"] = 1; }),
     "enemy 1 has an unknown key \"sped\""},
    {"trap outside", Edited([](json& l) {
         l["traps"][0]["cell"] = {1, 5};
     }),
     "trap 1 cell (1, 5) lies outside"},
    {"trap target outside", Edited([](json& l) {
         // The target is in the trap's own column, x = 1, so the row outside the grid is the
         // single fault.
         l["traps"][0]["target"] = {1, 2};
     }),
     "trap 1 target (1, 2)"},
    {"trap without speed", Edited([](json& l) { l["traps"][0].erase("bulletSpeed"); }),
     "lacks \"bulletSpeed\""},
    {"still bullet", Edited([](json& l) { l["traps"][0]["bulletSpeed"] = 0; }),
     "bulletSpeed must be above 0"},
    {"no delay", Edited([](json& l) { l["traps"][0]["bulletDelay"] = 0; }),
     "bulletDelay must be from 0.5 to 60"},
    {"machine gun", Edited([](json& l) { l["traps"][0]["bulletDelay"] = 0.1; }),
     "bulletDelay must be from 0.5"},
    {"sleeping volcano", Edited([](json& l) { l["traps"][0]["bulletDelay"] = 61; }),
     "bulletDelay must be from 0.5"},
    {"bullet too fast to hit", Edited([](json& l) { l["traps"][0]["bulletSpeed"] = 10.5; }),
     "trap 1 bulletSpeed must be above 0 and at most 10"},
    {"everlasting trap", Edited([](json& l) { l["traps"][0]["timerToDestroy"] = 601; }),
     "trap 1 timerToDestroy must be above 0 and at most 600"},
    {"spent trap", Edited([](json& l) { l["traps"][0]["timerToDestroy"] = -2; }),
     "timerToDestroy must be above 0"},
    {"unknown volcano", Edited([](json& l) { l["traps"][0]["volcanoType"] = "medium"; }),
     "\"slow\", \"normal\""},
    {"volcano as number", Edited([](json& l) { l["traps"][0]["volcanoType"] = 1; }), "volcanoType must be"},
    {"diagonal fire", Edited([](json& l) {
         // The trap is at (1,0), so (2,1) differs in both x and y although it lies inside the
         // grid.
         l["traps"][0]["target"] = {2, 1};
     }),
     "not in the trap's row or column"},
    {"fire at itself", Edited([](json& l) {
         // A trap's own cell shares both its row and its column and so passes that rule; it needs
         // a check of its own.
         l["traps"][0]["target"] = {1, 0};
     }),
     "target is its own cell"},
};

// Parse gets the file name just as a label for its messages; no such file is opened. For each
// entry it must return no level and log exactly one error, with the file first and the fault after
// it.
TEST_F(LevelDataTest, MalformedLevelGivesALogLineNamingFileAndFaultAndNoLevel) {
    for (const MalformedCase& malformed : malformedCases) {
        SCOPED_TRACE(malformed.name);
        // SetUp runs once for the whole test, not once per entry, so the line of the previous
        // entry has to be cleared here.
        Log::Clear();
        EXPECT_FALSE(LevelData::Parse(malformed.text(), "Mazes/Broken-R/3.json"));
        // An ASSERT, because the lines below read Lines()[0]. When it fails, the entries after
        // this one are not tried.
        ASSERT_EQ(Log::Lines().size(), 1U);
        EXPECT_TRUE(Log::Lines()[0].isError);
        EXPECT_NE(Log::Lines()[0].text.find("Level file Mazes/Broken-R/3.json: "), std::string::npos)
            << Log::Lines()[0].text;
        EXPECT_NE(Log::Lines()[0].text.find(malformed.fault), std::string::npos) << Log::Lines()[0].text;
    }
}
}  // namespace
