#include "game/services/save/UserData.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Two copies of the game saving to one folder at once: the lock keeps a second copy from
// starting, but a lock file taken away between two starts lets two run, each locking a file
// of its own. Each save then merges what the other saved.
namespace {
namespace fs = std::filesystem;

// A copy of the game in a child process: loads the save, then wins the given levels one by
// one, saving after each as play does.
pid_t Writer(const fs::path& folder, const std::vector<int>& levels) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    {
        std::filesystem::remove(folder / "snoutabout.lock");
        TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
        UserData& progress = UserData::Instance();
        progress.LoadConfiguration();
        for (const int level : levels) {
            progress.UnlockLevel("Enemies", level);
            progress.SetStarsForLevel("Enemies", level, 3);
        }
    }
    ::_exit(0);
}
}  // namespace

TEST(SaveMerge, TwoWritersSavingDifferentLevelsBothKeepThem) {
    const fs::path folder = TestApp::MakeTempFolder();
    fs::create_directories(folder);
    const pid_t even = Writer(folder, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28});
    const pid_t odd = Writer(folder, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29});
    for (const pid_t child : {even, odd}) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
    UserData::Instance().LoadConfiguration();
    for (int level = 0; level < LevelTable::LevelCount; ++level) {
        EXPECT_EQ(UserData::Instance().GetLevelStatus("Enemies", level), 1) << level;
        EXPECT_EQ(UserData::Instance().GetLevelStars("Enemies", level), 3) << level;
    }
    fs::remove_all(folder);
}

TEST(SaveMerge, ACopyThatMissedAResetKeepsOnlyWhatItWonSince) {
    const fs::path folder = TestApp::MakeTempFolder();
    fs::create_directories(folder);
    TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
    UserData& progress = UserData::Instance();
    progress.UnlockLevel("Classic", 0);
    progress.UnlockLevel("Classic", 1);

    // A grown-up clears the progress in another copy of the game.
    const pid_t other = ::fork();
    if (other == 0) {
        {
            std::filesystem::remove(folder / "snoutabout.lock");
            TestApp clearing(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
            UserData::Instance().LoadConfiguration();
            UserData::Instance().ClearProgress();
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);

    // This copy, still holding the old progress, wins one more level and saves.
    progress.UnlockLevel("Classic", 2);
    progress.LoadConfiguration();
    EXPECT_EQ(progress.GetLevelStatus("Classic", 0), 0);
    EXPECT_EQ(progress.GetLevelStatus("Classic", 1), 0);
    EXPECT_EQ(progress.GetLevelStatus("Classic", 2), 1);
    fs::remove_all(folder);
}

TEST(SaveMerge, ClearedProgressStaysClearedAfterARestart) {
    const fs::path folder = TestApp::MakeTempFolder();
    fs::create_directories(folder);
    {
        TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
        UserData::Instance().UnlockLevel("Traps", 4);
        UserData::Instance().UnlockLevel("Traps", 5);
        UserData::Instance().ClearProgress();
    }
    TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
    UserData::Instance().LoadConfiguration();
    // Neither the save nor the previous good copy beside it holds the old levels.
    EXPECT_EQ(UserData::Instance().GetLevelStatus("Traps", 4), 0);
    EXPECT_EQ(UserData::Instance().GetNextAvailableLevel("Traps"), 0);
    fs::remove_all(folder);
}
