/*
 * Checks the command line from three sides: what ParseCommandLine writes into LaunchOptions or
 * refuses, what booting the app does with those options, and whether the help text and the README
 * agree with the table of flags. Parser tests need no running app and use fresh options for each
 * parse. Boot tests go through TestApp or App::Boot, because preference values and scene names are
 * judged there. The last two tests walk the table itself, so a new flag is covered without being
 * added here.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/CommandLineFlags.h"
#include "app/CommandLineHelp.h"
#include "engine/core/Prefs.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

TEST(CommandLine, ReadsEveryFlag) {
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless",
                                  "--scene",
                                  "Gameplay",
                                  "--frames",
                                  "60",
                                  "--seed",
                                  "5",
                                  "--size",
                                  "768x1024",
                                  "--fullscreen",
                                  "--data-dir",
                                  "/tmp/x",
                                  "--pref",
                                  "LevelSelected=7",
                                  "--pref",
                                  "ThemeSelected=Enemies",
                                  "--script",
                                  "s.txt",
                                  "--screenshot",
                                  "o.png",
                                  "--autoplay",
                                  "--store",
                                  "Amazon",
                                  "--demo-ads"},
                                 options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scene, "Gameplay");
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.seed, 5U);
    EXPECT_EQ(options.width, 768);
    EXPECT_EQ(options.height, 1024);
    // A repeated --pref adds to the list instead of replacing the earlier one.
    EXPECT_EQ(options.prefs.size(), 2U);
    EXPECT_EQ(options.store, "Amazon");
    // sizeChosen records that --size was given, apart from the width and height themselves.
    EXPECT_TRUE(options.autoplay && options.demoAds && options.sizeChosen);
    EXPECT_EQ(options.fullscreen, true);
}

TEST(CommandLine, DesktopSwitchesHoldForTheRun) {
    struct Case {
        std::vector<std::string> arguments;
        // Empty when the line says nothing about the window, which is different from the false
        // that --windowed sets.
        std::optional<bool> fullscreen;
        bool noMusic;
        bool noEffects;
        bool kiosk;
    };
    // The columns follow the fields of Case. --mute stands for no music and no effects together,
    // --kiosk brings full screen with it, and repeating a switch or naming one that another
    // already implies is accepted.
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, false, false},
        {{"--mute"}, std::nullopt, true, true, false},
        {{"--no-music"}, std::nullopt, true, false, false},
        {{"--windowed"}, false, false, false, false},
        {{"--fullscreen", "--fullscreen"}, true, false, false, false},
        {{"--kiosk"}, true, false, false, true},
        {{"--kiosk", "--fullscreen", "--no-music"}, true, true, false, true},
    };
    for (const Case& test : cases) {
        // Made anew for each case, so a switch set by one can't show up in the next.
        LaunchOptions options;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(test.arguments, options, error)) << error;
        EXPECT_EQ(options.fullscreen, test.fullscreen) << test.arguments.size();
        EXPECT_EQ(options.noMusic, test.noMusic);
        EXPECT_EQ(options.noEffects, test.noEffects);
        EXPECT_EQ(options.kiosk, test.kiosk);
        // None of the cases gives --size, and going full screen doesn't count as choosing one.
        EXPECT_FALSE(options.sizeChosen);
    }
}

TEST(CommandLine, BadFlagsAndValuesAreRefusedWithAMessage) {
    // First an unknown flag and a missing value, then values of the wrong form: words or negatives
    // for numbers, a size without a height or with a zero width, a preference without "=" or
    // without a key, a store that isn't known. The last three are lines whose flags are fine alone
    // but contradict each other; --windowed clashes with --kiosk because a kiosk is full screen.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--seconds", "x"},
        {"--seed", "-4"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--pref", "NoValue"},
        {"--pref", "=3"},
        {"--store", "Apple"},
        {"--frames", "3", "--seconds", "1"},
        {"--fullscreen", "--windowed"},
        {"--windowed", "--kiosk"},
    };
    for (const auto& arguments : cases) {
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(arguments, options, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, PreferencesTakeTheTypeOfTheirKey) {
    LaunchOptions options;
    // The first three keys have a type of their own, whatever the text looks like: "12" stays a
    // string for ThemeSelected and "1" becomes a float for ScrollRectPosTraps. The other three
    // take their type from the text, so "0.5" is a float, "3" an int and "hello" a string.
    options.prefs = {{"LevelSelected", "7"}, {"ThemeSelected", "12"}, {"ScrollRectPosTraps", "1"},
                     {"Custom", "0.5"},      {"Other", "3"},          {"Word", "hello"}};
    TestApp app(TestApp::kEmptyScene, 1, options);
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 7);
    EXPECT_EQ(Prefs::GetString("ThemeSelected"), "12");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ScrollRectPosTraps"), 1.0F);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Custom"), 0.5F);
    EXPECT_EQ(Prefs::GetInt("Other"), 3);
    EXPECT_EQ(Prefs::GetString("Word"), "hello");
}

TEST(CommandLine, BootRefusesABadPreferenceValueAndAnUnknownScene) {
    LaunchOptions options;
    options.headless = true;
    options.dataDir = TestApp::MakeTempFolder().string();
    options.prefs = {{"LevelSelected", "seven"}};
    std::string error;
    EXPECT_FALSE(App::Boot(options, error));
    EXPECT_NE(error.find("LevelSelected"), std::string::npos);
    // Shut down after a refused boot too, before the next one starts.
    App::Shutdown();
    // With the bad preference gone, the scene is the one thing left to refuse. The error string is
    // reused, so finding "Nowhere" in it shows that the second boot wrote its own message.
    options.prefs.clear();
    options.scene = "Nowhere";
    EXPECT_FALSE(App::Boot(options, error));
    EXPECT_NE(error.find("Nowhere"), std::string::npos);
    App::Shutdown();
}

TEST(CommandLineFlags, ReadmeListsTheFlagsAsTheTableHasThem) {
    // Read as binary, since the list is compared character for character, line ends included.
    std::ifstream file(std::filesystem::path(SNOUT_TESTS_DIR) / ".." / "README.md", std::ios::binary);
    std::stringstream read;
    read << file.rdbuf();
    const std::string readme = read.str();
    const std::string_view last = "<!-- end of flags -->\n";
    const std::size_t begin = readme.find("<!-- flags:");
    const std::size_t end = readme.find(last);
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end) << "no list of flags";
    // Compares the block with both its markers. The closing one is 22 characters with its line
    // break, so a block beginning at 100 whose end marker is at 900 is 822 characters long.
    EXPECT_EQ(readme.substr(begin, end + last.size() - begin), ReadmeFlagList())
        << "build-test/tools/flagdocs/flagdocs readme README.md writes the list afresh";
}

TEST(CommandLineFlags, HelpGivesEachFlagALineUnderItsGroupAndTheParserKnowsIt) {
    const std::string help = HelpText();
    // This heading divides the help in two: flags of the FAMILY group must be listed before it and
    // the others after it.
    const std::size_t testing = help.find("\n" + std::string(FlagGroupHeading(eFlagGroup::TESTING)) + ":\n");
    ASSERT_NE(testing, std::string::npos) << help;
    std::set<std::string_view> spellings;
    for (const CommandLineFlag& flag : CommandLineFlags()) {
        // Finds the line break before the flag's line, not the line's first character. A flag with
        // an alias must have a comma straight after its name.
        const std::size_t line = help.find("\n  " + std::string(flag.name) + (flag.alias.empty() ? "" : ","));
        ASSERT_NE(line, std::string::npos) << flag.name << "\n" << help;
        EXPECT_EQ(line < testing, flag.group == eFlagGroup::FAMILY) << flag.name;
        const std::size_t lineEnd = help.find('\n', line + 1);
        // The description has to be the very end of the line, with nothing after it.
        EXPECT_EQ(help.substr(lineEnd - flag.description.size(), flag.description.size()), flag.description);
        // Leaves out the line break at either end: breaks at 100 and 180 mean a line of 79
        // characters.
        EXPECT_LE(lineEnd - line - 1, 80U) << flag.name;
        // insert reports false for a spelling already there. Names and aliases share the set, so
        // an alias can't repeat another flag's name either.
        EXPECT_TRUE(spellings.insert(flag.name).second) << flag.name;
        if (!flag.alias.empty()) {
            EXPECT_TRUE(spellings.insert(flag.alias).second) << flag.alias;
        }

        LaunchOptions options;
        std::string error;
        std::vector<std::string> arguments{std::string(flag.name)};
        // A value each flag's parser accepts: the first choice of a list, a number, or a name.
        if (!flag.value.empty()) {
            arguments.emplace_back(flag.name == "--store"  ? "Google"
                                   : flag.name == "--size" ? "540x960"
                                   : flag.name == "--pref" ? "Key=1"
                                                           : "1");
        }
        EXPECT_TRUE(ParseCommandLine(arguments, options, error)) << flag.name << ": " << error;
    }
}
