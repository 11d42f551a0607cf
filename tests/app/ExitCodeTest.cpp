/*
 * Runs the game as a separate process with command lines it must refuse, and checks that each run
 * ends with exit code 2 and an error text naming the fault. The tests only build tables of bad
 * arguments; one shared helper starts the program once per entry and checks the outcome. The
 * expectations don't abort, so one run reports every bad argument that slips through.
 */
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
struct BadCase {
    std::vector<std::string> arguments;
    // What the message must name so that the user finds the fault.
    std::string named;
};

// Gives all the cases one temporary data folder, removed at the end. The message must hold both
// the program's prefix and the case's own word, so exit code 2 without an explanation fails too.
void ExpectEachExitsTwoWithAMessage(const std::vector<BadCase>& cases) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    for (const BadCase& bad : cases) {
        // The case's arguments go last, so a case with its own --data-dir passes that flag twice,
        // and its expectation rests on the second value being judged.
        std::vector<std::string> arguments = {"--headless", "--data-dir", folder.string()};
        arguments.insert(arguments.end(), bad.arguments.begin(), bad.arguments.end());
        const GameRun outcome = RunGameProgram(SNOUT_GAME_PROGRAM, arguments);
        // Names the failing case in the report; an empty argument shows only as an extra space.
        std::string shown;
        for (const std::string& argument : bad.arguments) shown += argument + " ";
        EXPECT_EQ(outcome.exitCode, 2) << shown;
        EXPECT_NE(outcome.errorText.find("snoutabout: "), std::string::npos) << shown;
        EXPECT_NE(outcome.errorText.find(bad.named), std::string::npos) << shown << "\n" << outcome.errorText;
    }
    std::filesystem::remove_all(folder);
}
}  // namespace

TEST(ExitCode, EveryBadNumberExitsTwoWithAMessage) {
    std::vector<BadCase> cases;
    // Texts that a lenient parser would take in part or round: "7abc" read as 7, "7.5" cut to 7,
    // or the last one clamped to the largest integer.
    const std::vector<std::string> badWholeNumbers = {"+7",
                                                      "0x10",
                                                      "7abc",
                                                      "7 ",
                                                      " 7",
                                                      "",
                                                      "inf",
                                                      "nan",
                                                      "1e3",
                                                      "7.5",
                                                      "--7",
                                                      "-+7",
                                                      "99999999999999999999"};
    for (const std::string& text : badWholeNumbers) {
        cases.push_back({{"--pref", "LevelSelected=" + text}, "LevelSelected"});
        cases.push_back({{"--seed", text}, "--seed"});
    }
    // One step outside the signed 32-bit range at either end, -2147483648 to 2147483647.
    cases.push_back({{"--pref", "LevelSelected=2147483648"}, "LevelSelected"});
    cases.push_back({{"--pref", "LevelSelected=-2147483649"}, "LevelSelected"});
    // The seed has other bounds: nothing below zero, and 4294967296 is 2^32, one more than an
    // unsigned 32-bit number holds.
    cases.push_back({{"--seed", "-4"}, "--seed"});
    cases.push_back({{"--seed", "4294967296"}, "--seed"});
    // Some of these are valid to the C library's strtod: "0x1p3" is 8 in hexadecimal. The
    // exponents probe the range: 1e999 overflows a double, 1e300 fits a double but not a float,
    // and 1e-999 underflows to zero.
    const std::vector<std::string> badFractions = {"+1",    "0x10",  "0x1p3", "inf",  "-inf", "nan",
                                                   "1e999", "1e300", "",      "1.5s", " 1.5", "1.5 ",
                                                   ".",     "1..5",  "-",     "e5",   "-nan", "1e-999"};
    for (const std::string& text : badFractions) {
        cases.push_back({{"--pref", "ScrollRectPosClassic=" + text}, "ScrollRectPosClassic"});
        cases.push_back({{"--seconds", text}, "--seconds"});
    }
    // Well-formed numbers, refused for their value alone: a negative duration and one of a hundred
    // million seconds.
    cases.push_back({{"--seconds", "-0.5"}, "--seconds"});
    cases.push_back({{"--seconds", "1e8"}, "--seconds"});
    for (const std::string text : {"-1", "+60", "0x10", "1e3", "60.0", "", "9999999999999"}) {
        cases.push_back({{"--frames", text}, "--frames"});
    }
    // Signs, a hexadecimal width, a trailing separator and a missing width test the form; 540x0
    // and 540x16385 are well formed and test the range, 16385 being one more than 2^14.
    for (const std::string text :
         {"+540x960", "540x+960", "0x10x960", "540x960x", "540x0", "540x16385", "x960"}) {
        cases.push_back({{"--size", text}, "--size"});
    }
    ExpectEachExitsTwoWithAMessage(cases);
}

TEST(ExitCode, EveryUnusablePathOrEmptyNameExitsTwoWithAMessage) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    const std::string regularFile = (folder / "a-file").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before any
    // run starts.
    std::ofstream(regularFile) << "not a folder";
    // No folder can be made at or beneath a regular file, nor in /proc, whatever rights the test
    // runs with. The screenshot cases add a frame count and point at a parent that is absent or is
    // a file.
    const std::vector<BadCase> cases = {
        {{"--data-dir", regularFile}, "--data-dir"},
        {{"--data-dir", regularFile + "/under-a-file"}, "--data-dir"},
        {{"--data-dir", "/proc/snoutabout-data"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--script", folder.string()}, "is a folder"},
        {{"--script", ""}, "--script"},
        {{"--scene", ""}, "--scene"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--frames", "1", "--screenshot", (folder / "missing" / "shot.png").string()}, "no folder"},
        {{"--frames", "1", "--screenshot", regularFile + "/shot.png"}, "no folder"},
    };
    ExpectEachExitsTwoWithAMessage(cases);
    std::filesystem::remove_all(folder);
}
