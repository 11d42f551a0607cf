/*
 * Runs the real game program with its home and desktop folders redirected into a temporary one,
 * then looks at which files it left where. Start passes the environment, and Data, Config and
 * State give the paths the game should derive from it, so the two must be changed together.
 * Preferences planted before a start show how old files are carried over. The last test calls
 * Platform::MoveOnce directly for the cases a whole run doesn't reach.
 */
#include "engine/platform/Platform.h"
#include "tests/harness/FileText.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

// Where the game keeps its files when no --data-dir is given: the desktop's folders.
namespace {
namespace fs = std::filesystem;

// Makes the missing folders first, because a stream doesn't create them, and replaces a file
// already there.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Preferences are stored under their type, so {"LevelSelected": {"int": 7}} gives 7. A missing
// key, or one without an "int", gives 0.
int LevelSelectedIn(const fs::path& prefs) {
    return nlohmann::json::parse(ReadFileText(prefs), nullptr, false)
        .value("LevelSelected", nlohmann::json::object())
        .value("int", 0);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class DesktopFolders : public testing::Test {
protected:
    void SetUp() override { home = TestApp::MakeTempFolder(); }
    void TearDown() override { fs::remove_all(home); }

    // A headless start of the game program, with the desktop's folders under the test's home.
    void Start() const {
        // The run ends by itself after two frames. Setting all four variables keeps it away from
        // the folders of whoever runs the tests.
        GameProcess game(
            SNOUT_GAME_PROGRAM, {"--headless", "--frames", "2"},
            {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
             "XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_STATE_HOME=" + (home / "state").string()});
        ASSERT_EQ(game.WaitFor(30), 0) << game.Output();
    }
    fs::path Data() const { return home / "data" / "snoutabout"; }
    fs::path Config() const { return home / "config" / "snoutabout"; }
    fs::path State() const { return home / "state" / "snoutabout"; }

    fs::path home;
};
}  // namespace

TEST_F(DesktopFolders, ProgressSettingsAndLogGoWhereTheDesktopExpects) {
    Start();
    EXPECT_TRUE(fs::exists(Config() / "prefs.json"));
    EXPECT_TRUE(fs::exists(State() / "snoutabout.log"));
    // A file written to both places would pass the checks above, so its absence here is checked
    // too.
    EXPECT_FALSE(fs::exists(Data() / "prefs.json"));
    EXPECT_FALSE(fs::exists(Data() / "snoutabout.log"));
}

TEST_F(DesktopFolders, PreferencesLeftWithTheProgressMoveOnceAndOnlyOnce) {
    WriteFile(Data() / "prefs.json", R"({"LevelSelected": {"int": 7}})");
    Start();
    EXPECT_FALSE(fs::exists(Data() / "prefs.json"));
    EXPECT_EQ(LevelSelectedIn(Config() / "prefs.json"), 7);
    const std::string moved =
        "Moved " + (Data() / "prefs.json").string() + " to " + (Config() / "prefs.json").string();
    // Counted rather than just found, so that a move logged twice fails.
    EXPECT_EQ(Count(ReadFileText(State() / "snoutabout.log"), moved), 1U);

    // A stale copy at the old place later (a restored backup) is left alone: the settings
    // the game keeps now stay.
    WriteFile(Data() / "prefs.json", R"({"LevelSelected": {"int": 3}})");
    Start();
    EXPECT_TRUE(fs::exists(Data() / "prefs.json"));
    // Still one: the log of the first start is kept, and the second start adds no move to it.
    EXPECT_EQ(Count(ReadFileText(State() / "snoutabout.log"), moved), 1U);
    EXPECT_EQ(LevelSelectedIn(Config() / "prefs.json"), 7);
}

TEST(MoveOnce, MovesOnlyARegularFileToAFreePlace) {
    TestApp app;
    const fs::path& folder = app.DataFolder();
    const fs::path to = folder / "new" / "prefs.json";
    // Made beforehand, so a missing target folder can't be the reason for the refusals below.
    fs::create_directories(to.parent_path());
    // A link at the old place is no file of the game's to carry over.
    fs::create_symlink("/etc/hostname", folder / "link.json");
    EXPECT_FALSE(Platform::MoveOnce(folder / "link.json", to));
    EXPECT_FALSE(Platform::MoveOnce(folder / "absent.json", to));
    WriteFile(folder / "prefs.json", "{}");
    // A file is never moved onto itself: its target is already taken.
    EXPECT_FALSE(Platform::MoveOnce(folder / "prefs.json", folder / "prefs.json"));
    EXPECT_TRUE(Platform::MoveOnce(folder / "prefs.json", to));
    EXPECT_TRUE(fs::exists(to));
    WriteFile(folder / "prefs.json", "{}");
    // The move above filled the target, so this one is refused and the new file stays where it is.
    EXPECT_FALSE(Platform::MoveOnce(folder / "prefs.json", to));
    EXPECT_TRUE(fs::exists(folder / "prefs.json"));
}
