/*
 * Covers UserData, the progress the game holds in memory, together with the file it keeps in the
 * data folder. Tests change progress through UnlockLevel and SetStarsForLevel, then compare three
 * things: the instance, the file as Serializer reads it back, and the log. Marker bytes put in
 * place of the save show whether a call wrote to disk. The instance belongs to the engine, so each
 * test builds its own engine and starts without progress.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserData.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
class UserDataTest : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        // Must come before a test first changes progress, or the save would go to another folder.
        Platform::SetDataFolder(folder.Path());
        Log::Clear();
    }
    // The chosen failure is set through a static call and would carry over into the next test.
    // TearDown also runs after a failed assertion, so it is reset in that case too.
    void TearDown() override { AtomicFile::FailAtStepForTests(AtomicFile::eStep::NONE); }
    std::filesystem::path SaveFile() const { return folder / "UserData.dat"; }
    // Marks the save file so a test can tell whether anything wrote it since.
    void MarkSaveFile() const { WriteFileBytes(SaveFile(), "marker"); }
    // A missing file counts as unmarked. The marker is no valid save, so tests assert that it is
    // gone before they read the file back.
    bool SaveFileIsMarked() const {
        return std::filesystem::exists(SaveFile()) && ReadFileBytes(SaveFile()) == "marker";
    }
    // Reads from disk each time, so it shows what was really written and not what the instance
    // holds.
    std::optional<SavedProgress> Saved() const { return Serializer::Load(SaveFile()); }

    TempFolder folder;
};

// Compares whole lines and counts them, which tells a message logged once from one logged twice.
std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(Log::Lines().begin(), Log::Lines().end(),
                      [&text](const LogLine& line) { return line.text == text; }));
}

TEST_F(UserDataTest, TheInstanceIsMadeEmptyOnFirstUseAndSaysSo) {
    // Has to be checked before the first call of Instance, because that call creates the object
    // and logs the line.
    EXPECT_EQ(CountLines("UserData Instance created"), 0u);
    const UserData& first = UserData::Instance();
    EXPECT_TRUE(first.unlockedLevels.Entries().empty());
    EXPECT_TRUE(first.starsLevels.Entries().empty());
    EXPECT_EQ(&UserData::Instance(), &first);
    EXPECT_EQ(CountLines("UserData Instance created"), 1u);
}

TEST_F(UserDataTest, AFreshInstallReadsEveryLevelAsNotCompleted) {
    UserData& data = UserData::Instance();
    // No save exists yet. Loading must leave the progress empty, and every query must answer 0 for
    // a theme that has no array.
    data.LoadConfiguration();
    for (const char* theme : {"Classic", "Enemies", "Traps"}) {
        EXPECT_EQ(data.GetNextAvailableLevel(theme), 0);
        for (int level = 0; level < LevelTable::LevelCount; ++level) {
            EXPECT_EQ(data.GetLevelStatus(theme, level), 0);
            EXPECT_EQ(data.GetLevelStars(theme, level), 0);
        }
    }
}

TEST_F(UserDataTest, NextAvailableLevelFollowsTheHighestCompletedOne) {
    UserData& data = UserData::Instance();
    for (int level = 0; level < 5; ++level) data.UnlockLevel("Classic", level);
    EXPECT_EQ(data.GetNextAvailableLevel("Classic"), 5);
    data.UnlockLevel("Enemies", 9);
    // Levels 0 to 8 are not completed here. The highest completed level, 9, decides the answer,
    // and gaps below it do not matter.
    EXPECT_EQ(data.GetNextAvailableLevel("Enemies"), 10);
    // A theme whose completion array exists but holds no completed level.
    UserData::Instance().unlockedLevels.FindOrAdd("Traps");
    EXPECT_EQ(data.GetNextAvailableLevel("Traps"), 0);
}

TEST_F(UserDataTest, FewerOrEqualStarsChangeNothingAndWriteNothing) {
    UserData& data = UserData::Instance();
    data.SetStarsForLevel("Classic", 2, 2);
    MarkSaveFile();
    // One is fewer than the stored two, and the next call gives an equal number. Neither may
    // replace the marker.
    data.SetStarsForLevel("Classic", 2, 1);
    data.SetStarsForLevel("Classic", 2, 2);
    EXPECT_EQ(data.GetLevelStars("Classic", 2), 2);
    EXPECT_TRUE(SaveFileIsMarked());
}

TEST_F(UserDataTest, MoreStarsRaiseTheEntryAndSave) {
    UserData& data = UserData::Instance();
    data.SetStarsForLevel("Classic", 2, 2);
    MarkSaveFile();
    data.SetStarsForLevel("Classic", 2, 3);
    EXPECT_EQ(data.GetLevelStars("Classic", 2), 3);
    // Stops the test here if nothing was saved; otherwise the marker would fail to load and
    // value() would throw.
    ASSERT_FALSE(SaveFileIsMarked());
    EXPECT_EQ(Saved().value().starsLevels.Find("Classic")->at(2), 3);
}

TEST_F(UserDataTest, ZeroStarsOnANewThemeCreateItsArrayWithoutSaving) {
    UserData& data = UserData::Instance();
    // The array is created before the stars are compared. Zero is not more than the zero already
    // in it, so no save follows.
    data.SetStarsForLevel("Traps", 0, 0);
    const LevelTable::Levels* stars = UserData::Instance().starsLevels.Find("Traps");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(*stars, LevelTable::Levels{});
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(UserDataTest, CompletingACompletedLevelAgainSaves) {
    UserData& data = UserData::Instance();
    data.UnlockLevel("Enemies", 7);
    MarkSaveFile();
    // Unlike stars, completion is not compared with the stored value first: the call saves even
    // though nothing changes.
    data.UnlockLevel("Enemies", 7);
    EXPECT_EQ(data.GetLevelStatus("Enemies", 7), 1);
    ASSERT_FALSE(SaveFileIsMarked());
    EXPECT_EQ(Saved().value().unlockedLevels.Find("Enemies")->at(7), 1);
}

TEST_F(UserDataTest, SavesGoToTheDataFolder) {
    EXPECT_EQ(UserData::SavePath(), folder / "UserData.dat");
    UserData& data = UserData::Instance();
    data.UnlockLevel("Classic", 0);
    EXPECT_EQ(*Saved(), UserData::Instance());
}

TEST_F(UserDataTest, LoadingReplacesTheInstanceWithTheStoredRecord) {
    ASSERT_TRUE(Serializer::Save(SaveFile(), ProgressStates::ThreeThemes()));
    UserData& progress = UserData::Instance();
    progress.LoadConfiguration();
    EXPECT_EQ(progress, ProgressStates::ThreeThemes());
    // A later screen reloads the same content.
    progress.LoadConfiguration();
    EXPECT_EQ(progress.GetLevelStars("Enemies", 2), 3);
    // The highest completed Classic level in this state is 11, so the next one is 12.
    EXPECT_EQ(progress.GetNextAvailableLevel("Classic"), 12);
}

TEST_F(UserDataTest, AnUnreadableFileKeepsTheProgressInMemory) {
    UserData& data = UserData::Instance();
    // This is the first save, so no previous copy exists that could stand in for the file damaged
    // below.
    data.UnlockLevel("Classic", 3);
    // The length is given because the text starts with a zero byte; without it the string would
    // end up empty.
    WriteFileBytes(SaveFile(), std::string("\x00\x01\x00\x00\x00", 5));
    data.LoadConfiguration();
    EXPECT_EQ(data.GetLevelStatus("Classic", 3), 1);
    EXPECT_TRUE(Log::Contains("Cannot load"));
    // A save writes the whole record from memory, so level 3 returns to the disk along with level
    // 4.
    data.UnlockLevel("Classic", 4);
    EXPECT_EQ(Saved().value().unlockedLevels.Find("Classic")->at(3), 1);
    // The unreadable file was set aside and not simply overwritten by the new save.
    EXPECT_EQ(AtomicFile::KeptAside(SaveFile()).size(), 1U);
}

TEST_F(UserDataTest, AThemeMissingFromTheFileReadsAsAllZero) {
    CopyGolden(folder, "one-theme.dat");
    // Loading looks for the save under its fixed name, so the golden copy has to take that name
    // first.
    std::filesystem::rename(folder / "one-theme.dat", SaveFile());
    UserData& data = UserData::Instance();
    data.LoadConfiguration();
    EXPECT_EQ(data.GetLevelStars("Classic", 0), 3);
    for (int level = 0; level < LevelTable::LevelCount; ++level) {
        EXPECT_EQ(data.GetLevelStatus("Enemies", level), 0);
        EXPECT_EQ(data.GetLevelStars("Traps", level), 0);
    }
}

TEST_F(UserDataTest, AFailedSaveLeavesTheGameGoingWithProgressInMemory) {
    UserData& data = UserData::Instance();
    data.UnlockLevel("Classic", 0);
    // Set only after level 0 is saved, so a good file exists that the failing saves must leave
    // alone.
    AtomicFile::FailAtStepForTests(AtomicFile::eStep::WRITE);
    data.SetStarsForLevel("Classic", 1, 3);
    data.UnlockLevel("Classic", 1);
    EXPECT_EQ(data.GetLevelStatus("Classic", 1), 1);
    EXPECT_EQ(data.GetLevelStars("Classic", 1), 3);
    EXPECT_TRUE(Log::Contains("Cannot save"));
    // The file still holds the first save: the theme is there through level 0, but level 1 is not
    // completed.
    EXPECT_EQ(Saved().value().unlockedLevels.Find("Classic")->at(1), 0);
}

TEST_F(UserDataTest, LevelNumbersOutsideTheThemeAreRefused) {
    UserData& data = UserData::Instance();
    // Valid levels run from 0 to 29. The values lie just below the range, just above it and far
    // beyond it.
    for (int level : {-1, 30, 1000}) {
        data.UnlockLevel("Classic", level);
        data.SetStarsForLevel("Classic", level, 3);
        EXPECT_EQ(data.GetLevelStatus("Classic", level), 0);
        EXPECT_EQ(data.GetLevelStars("Classic", level), 0);
    }
    EXPECT_TRUE(Log::Contains("UserData.UnlockLevel: no level 30"));
    // The level is checked before the theme is looked up, so a refused call does not leave an
    // empty array behind.
    EXPECT_TRUE(UserData::Instance().unlockedLevels.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}
// Each engine, a run of the game or a test, starts from no progress, whatever the one before
// held; nothing resets it by hand.
TEST(UserDataInstance, DiesWithItsEngine) {
    const TempFolder folder;
    {
        // Lives only to the end of this block, and the progress and the log go with it.
        const Engine engine;
        Platform::SetDataFolder(folder.Path());
        UserData::Instance().UnlockLevel("Classic", 0);
        EXPECT_EQ(UserData::Instance().GetLevelStatus("Classic", 0), 1);
    }
    const Engine engine;
    // The first engine logged this line too, so its absence shows that the log starts afresh.
    // Calling Instance before this check would log it again.
    EXPECT_FALSE(Log::Contains("UserData Instance created"));
    EXPECT_TRUE(UserData::Instance().unlockedLevels.Entries().empty());
    EXPECT_TRUE(Log::Contains("UserData Instance created"));
}
}  // namespace
