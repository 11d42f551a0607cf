/*
 * Exercises AtomicFile on real temporary folders: Write, which replaces a file's contents by way
 * of a temporary file beside it, and KeepAside, which moves a damaged file out of the way under a
 * numbered name. Each test plants something in the folder first, such as a link, a leftover or an
 * awkward number, then calls one of the two and inspects what is there afterwards. Leftovers are
 * judged by name and by age, so the tests set modification times themselves instead of waiting.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// Opened as binary so that the bytes are compared as written, with no newline translation.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// Names in the folder other than the file itself.
std::vector<std::string> OthersIn(const std::filesystem::path& folder, const std::string& file) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != file) names.push_back(entry.path().filename().string());
    }
    return names;
}

// Moves the modification time into the past, so a file counts as old without the test having to
// wait.
void WrittenAgo(const std::filesystem::path& file, std::filesystem::file_time_type::duration age) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

// Gives each test an engine and two fresh folders: one to save into, and one outside it for files
// that saving must not touch. As a member, the engine exists before SetUp runs and until after
// TearDown.
class AtomicFileTest : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        folder = EngineTestApp::MakeTempFolder();
        outside = EngineTestApp::MakeTempFolder();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(outside);
    }
    std::filesystem::path folder;
    std::filesystem::path outside;
};
}  // namespace

TEST_F(AtomicFileTest, ALinkWhereTheTemporaryFileGoesIsNeverFollowed) {
    const std::filesystem::path victim = outside / "victim.txt";
    std::ofstream(victim) << "not the game's";
    // Tries the plain temporary name and one with a six-character ending. The save also has to
    // clear the link away, or the folder check at the end of the round would fail.
    for (const std::string temporary : {"UserData.dat.tmp", "UserData.dat.tmp.AAAAAA"}) {
        SCOPED_TRACE(temporary);
        std::filesystem::create_symlink(victim, folder / temporary);
        ASSERT_TRUE(AtomicFile::Write(folder / "UserData.dat", "progress"));
        EXPECT_EQ(ReadAll(victim), "not the game's");
        EXPECT_EQ(ReadAll(folder / "UserData.dat"), "progress");
        // Renaming the link into place would also make the contents read correctly if it had been
        // followed, so the result must be checked to be a file of its own.
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "UserData.dat"));
        EXPECT_TRUE(OthersIn(folder, "UserData.dat").empty());
    }
}

TEST_F(AtomicFileTest, TemporariesLeftByAKilledSaveAreRemovedAndNeverBlockTheNextSave) {
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", "old"));
    for (const std::string left : {"prefs.json.tmp", "prefs.json.tmp.x1Y2z3", "prefs.json.tmp.000000"}) {
        std::ofstream(folder / left) << "half";
        // Five minutes makes the leftover stale. A fresh one would be kept, since it could belong
        // to a save still running in another copy of the game.
        WrittenAgo(folder / left, std::chrono::minutes(5));
    }
    // Its name fits the pattern of a temporary file, but it is a folder, which must neither be
    // removed nor make the save fail.
    std::filesystem::create_directory(folder / "prefs.json.tmp.XXXXXX");
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", "new"));
    EXPECT_EQ(ReadAll(folder / "prefs.json"), "new");
    EXPECT_EQ(OthersIn(folder, "prefs.json"), std::vector<std::string>{"prefs.json.tmp.XXXXXX"})
        << "a folder is not a temporary file and is left alone";
    std::ofstream(folder / "other.json") << "kept";
    ASSERT_TRUE(AtomicFile::Write(folder / "prefs.json", "newer"));
    EXPECT_EQ(ReadAll(folder / "other.json"), "kept") << "another file's name is not a temporary";
}

// Two copies of the game on one folder (a launcher clicked twice): one copy's save must not
// remove the temporary file the other is writing, or the other's save fails.
TEST_F(AtomicFileTest, AnotherCopysSaveInProgressIsLeftAloneAndAnOldOneIsRemoved) {
    // Written just now, so by its age it may still be in use.
    std::ofstream(folder / "UserData.dat.tmp.Other1") << "the other copy's bytes";
    ASSERT_TRUE(AtomicFile::Write(folder / "UserData.dat", "progress"));
    EXPECT_EQ(ReadAll(folder / "UserData.dat.tmp.Other1"), "the other copy's bytes");
    EXPECT_EQ(ReadAll(folder / "UserData.dat"), "progress");

    // Same file and same name, only older: age alone now decides that it is removed.
    WrittenAgo(folder / "UserData.dat.tmp.Other1", std::chrono::minutes(2));
    ASSERT_TRUE(AtomicFile::Write(folder / "UserData.dat", "more progress"));
    EXPECT_TRUE(OthersIn(folder, "UserData.dat").empty()) << "a temporary file left for minutes is stale";
}

TEST_F(AtomicFileTest, KeptCopiesNeverOverwriteOneAnotherWhateverNumberIsPlanted) {
    // The first two are the largest 64-bit unsigned value less one and that value itself, and the
    // third does not fit in 64 bits. Picking the highest number plus one would wrap round or fail
    // to parse there. The small numbers stand where the first few copies might want to go.
    for (const std::string planted :
         {"18446744073709551614", "18446744073709551615", "99999999999999999999", "1", "3"}) {
        SCOPED_TRACE(planted);
        // Starts each round from an empty folder, so that only this round's planted number
        // influences the names chosen.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("UserData.dat.unreadable." + planted)) << "planted";
        for (int copy = 0; copy < 3; ++copy) {
            // Each copy has its own text, so one that overwrote another would show as a missing
            // entry below.
            std::ofstream(folder / "UserData.dat") << "damaged " << copy;
            ASSERT_TRUE(AtomicFile::KeepAside(folder / "UserData.dat"));
            EXPECT_FALSE(std::filesystem::exists(folder / "UserData.dat"));
        }
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            kept.push_back(ReadAll(entry.path()));
        // A directory is listed in no particular order, so the contents are sorted before they are
        // compared.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, (std::vector<std::string>{"damaged 0", "damaged 1", "damaged 2", "planted"}));
    }
}
