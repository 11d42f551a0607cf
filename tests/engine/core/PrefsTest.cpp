/*
 * Checks that saved preferences survive a new run, a damaged file and a write that fails or stops
 * partway. The tests load a file in a fresh temporary folder, set values, and use Reset followed
 * by Load to stand for the program starting again. A set reaches the disk without a separate save
 * call, so the file can be examined right after it. Faults are armed through static calls on
 * AtomicFile, which is why the fixture disarms them after each test.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class PrefsFile : public ::testing::Test {
protected:
    // As a member the engine is built before SetUp and destroyed after TearDown, so the Log and
    // Prefs calls in both run while it exists.
    Engine engine;
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        folder = EngineTestApp::MakeTempFolder();
        file = folder / "prefs.json";
    }
    void TearDown() override {
        // The crash test ends with a step still armed, which must not carry over into a later
        // test. The preferences are then reset before their folder is removed.
        AtomicFile::FailAtStepForTests(AtomicFile::eStep::NONE);
        AtomicFile::StopAfterStepForTests(AtomicFile::eStep::NONE);
        Prefs::Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::filesystem::path file;
};
}  // namespace

TEST_F(PrefsFile, ValuesKeepTheirTypesAcrossRuns) {
    Prefs::Load(file);
    Prefs::SetInt("LevelSelected", 7);
    Prefs::SetFloat("ScrollRectPosClassic", 0.25F);
    Prefs::SetString("ThemeSelected", "Traps");
    Prefs::SetInt("Gone", 1);
    // The key is written first and deleted afterwards, so its absence after the reload shows that
    // the deletion reached the file too.
    Prefs::DeleteKey("Gone");
    Prefs::Reset();
    Prefs::Load(file);
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ScrollRectPosClassic"), 0.25F);
    EXPECT_EQ(Prefs::GetString("ThemeSelected"), "Traps");
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    EXPECT_EQ(Prefs::GetInt("ThemeSelected", 5), 5) << "a key read as another type gives the default";
    EXPECT_EQ(Prefs::GetString("Missing", "Classic"), "Classic");
}

TEST_F(PrefsFile, DamagedFileGivesDefaultsAndTheNextWriteRepairsIt) {
    // Broken JSON, JSON of the wrong shape, and numbers that do not fit. 4294967296 is 2^32 and
    // would become 0 if cut to 32 bits; 1e300 fits a double but not a float, and 1e400 fits
    // neither. The last entry is well formed, but its string of 1048576 letters is refused as
    // well.
    const std::string cases[] = {
        "",
        "{\"LevelSelected\": {\"int\": 3",
        "garbage\x01\x02",
        "[1,2,3]",
        "{\"LevelSelected\": 3}",
        "{\"LevelSelected\": {\"int\": \"three\"}}",
        "{\"LevelSelected\": {\"int\": 4294967296}}",
        "{\"LevelSelected\": {\"int\": -4294967296}}",
        "{\"LevelSelected\": {\"int\": 18446744073709551615}}",
        "{\"Volume\": {\"float\": 1e300}}",
        "{\"Volume\": {\"float\": 1e400}}",
        "{\"Word\": {\"string\": \"" + std::string(std::size_t{1} << 20, 'a') + "\"}}"};
    for (const std::string& damaged : cases) {
        WriteAll(file, damaged);
        // Cleared in each round, so that the "unreadable" line must come from this load and not
        // from the case before.
        Log::Clear();
        Prefs::Load(file);
        EXPECT_EQ(Prefs::GetInt("LevelSelected", 1), 1) << damaged;
        EXPECT_TRUE(Log::Contains("unreadable")) << damaged;
        ASSERT_FALSE(AtomicFile::KeptAside(file).empty()) << damaged;
        // The rounds share one folder, so earlier copies may still be there; the last one listed
        // has to be this round's, byte for byte.
        EXPECT_EQ(ReadAll(AtomicFile::KeptAside(file).back()), damaged);
        Prefs::SetInt("BackToMenu", 1);
        Prefs::Reset();
        Prefs::Load(file);
        EXPECT_EQ(Prefs::GetInt("BackToMenu"), 1) << damaged;
    }
}

TEST_F(PrefsFile, TextsThatAreNotUtf8AreStoredAndWritten) {
    Prefs::Load(file);
    Prefs::SetString("ThemeSelected",
                     "Tr\xff"
                     "ps");
    // A key with a bad byte must not stop the file from being written either.
    Prefs::SetString("Key\xfe", "value");
    EXPECT_EQ(Prefs::GetString("ThemeSelected"),
              "Tr\xff"
              "ps");
    Prefs::Reset();
    Prefs::Load(file);
    // In memory the byte 0xFF stayed as it was given. The file holds UTF-8, so after the reload it
    // comes back as EF BF BD, the encoding of the replacement character U+FFFD.
    EXPECT_EQ(Prefs::GetString("ThemeSelected"),
              "Tr\xef\xbf\xbd"
              "ps");
    EXPECT_FALSE(Log::Contains("unreadable"));
}

TEST_F(PrefsFile, FailedWriteAtAnyStepLeavesTheOldFileWhole) {
    Prefs::Load(file);
    Prefs::SetInt("LevelSelected", 3);
    const std::string before = ReadAll(file);
    // From the second round on, memory already holds 9, yet setting 9 again must still try to
    // save, as the log line expected in each round shows. The file keeps the bytes that hold 3
    // throughout.
    for (auto step : {AtomicFile::eStep::OPEN, AtomicFile::eStep::WRITE, AtomicFile::eStep::FLUSH,
                      AtomicFile::eStep::RENAME}) {
        AtomicFile::FailAtStepForTests(step);
        Log::Clear();
        Prefs::SetInt("LevelSelected", 9);
        EXPECT_TRUE(Log::Contains("Cannot save"));
        EXPECT_EQ(ReadAll(file), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary stays";
        EXPECT_EQ(Prefs::GetInt("LevelSelected"), 9) << "the value in memory stays usable";
    }
}

TEST_F(PrefsFile, CrashBetweenStepsLeavesOldOrNewContent) {
    Prefs::Load(file);
    Prefs::SetInt("LevelSelected", 3);
    // After FLUSH the new content is not yet under the file's name, so the 4 is lost and 3 is read
    // back. After RENAME it is in place, so the 5 below survives.
    AtomicFile::StopAfterStepForTests(AtomicFile::eStep::FLUSH);
    Prefs::SetInt("LevelSelected", 4);
    Prefs::Reset();
    Prefs::Load(file);
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 3);
    AtomicFile::StopAfterStepForTests(AtomicFile::eStep::RENAME);
    Prefs::SetInt("LevelSelected", 5);
    Prefs::Reset();
    Prefs::Load(file);
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 5);
}
