/*
 * Checks that what the program records stays bounded, on disk and in memory. The first test
 * appends lines of equal length to a file with a small limit, so that the line numbers tell which
 * file must hold which line. It then opens the file again and puts a folder in the way of the
 * renaming. The second test floods the log and looks at what is left.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "tests/harness/EngineTestApp.h"
#include "tests/harness/FileText.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Line(int number) {
    std::string line = "line " + std::to_string(number);
    line.resize(9, '.');
    return line + "\n";
}
}  // namespace

TEST(RotatingFile, PastItsBoundTheFileMovesToOldNamesAndTwoOldFilesAreKept) {
    const Engine engine;
    Log::SetEcho(false);
    const std::filesystem::path folder = EngineTestApp::MakeTempFolder();
    const std::filesystem::path file = folder / "events.jsonl";
    RotatingFile::SetLimitForTests(100);
    RotatingFile appended;
    ASSERT_TRUE(appended.Open(file));
    for (int number = 1; number <= 50; ++number) ASSERT_TRUE(appended.Append(Line(number)));
    ASSERT_TRUE(appended.Close());
    std::string newest;
    std::string older;
    std::string oldest;
    for (int number = 21; number <= 50; ++number) {
        (number > 40 ? newest : number > 30 ? older : oldest) += Line(number);
    }
    EXPECT_EQ(ReadFileText(file), newest);
    EXPECT_EQ(ReadFileText(RotatingFile::OldPath(file, 1)), older);
    EXPECT_EQ(ReadFileText(RotatingFile::OldPath(file, 2)), oldest);
    EXPECT_FALSE(std::filesystem::exists(RotatingFile::OldPath(file, 3)));

    // Opened again, the file counts what it already holds.
    ASSERT_TRUE(appended.Open(file));
    ASSERT_TRUE(appended.Append(Line(51)));
    EXPECT_EQ(ReadFileText(file), Line(51));
    EXPECT_EQ(ReadFileText(RotatingFile::OldPath(file, 1)), newest);
    EXPECT_FALSE(appended.Append(std::string(101, 'x'))) << "a text longer than the bound is not written";

    // A folder planted at the old file's name is kept aside rather than holding up the bound.
    appended.Close();
    std::filesystem::remove(RotatingFile::OldPath(file, 1));
    std::filesystem::create_directory(RotatingFile::OldPath(file, 1));
    ASSERT_TRUE(appended.Open(file));
    // These 19 lines come to 190 bytes, more than one file may hold, so at least one move to the
    // name taken by the folder is forced.
    for (int number = 52; number <= 70; ++number) ASSERT_TRUE(appended.Append(Line(number)));
    EXPECT_LE(std::filesystem::file_size(file), 100U);
    EXPECT_TRUE(std::filesystem::is_regular_file(RotatingFile::OldPath(file, 1)));
    std::filesystem::remove_all(folder);
}

TEST(LogMemory, OnlyTheLastLinesAreHeldAndEachIsBounded) {
    const Engine engine;
    Log::SetEcho(false);
    for (std::size_t number = 0; number < 3 * Log::kMaxLinesInMemory; ++number) {
        Log::Info("line " + std::to_string(number));
    }
    ASSERT_EQ(Log::Lines().size(), Log::kMaxLinesInMemory);
    // Of three times the cap, the first two thirds are dropped, so the oldest line held has the
    // number 2 * kMaxLinesInMemory.
    EXPECT_EQ(Log::Lines().front().text, "line " + std::to_string(2 * Log::kMaxLinesInMemory));
    EXPECT_EQ(Log::Lines().back().text, "line " + std::to_string(3 * Log::kMaxLinesInMemory - 1));
    Log::Error(std::string(4 * Log::kMaxLineBytes, 'x'));
    // A line that is too long is cut to the limit, not dropped, and still counts as an error.
    EXPECT_EQ(Log::Lines().back().text.size(), Log::kMaxLineBytes);
    EXPECT_TRUE(Log::Lines().back().isError);
}
