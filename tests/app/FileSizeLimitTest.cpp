// A file-size limit (`ulimit -f 2`, 2 KiB) smaller than the save file: the save fails with a
// log line, as on a full disk, instead of the game dying by SIGXFSZ in the middle of it.
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>

TEST(FileSizeLimit, ASaveBeyondTheLimitFailsWithALogLineAndTheGameGoesOn) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    const GameRun run = RunGameProgram(
        SNOUT_GAME_PROGRAM,
        {"--headless", "--scene", "Gameplay", "--autoplay", "--pref", "ThemeSelected=Classic", "--pref",
         "LevelSelected=1", "--frames", "3000", "--seed", "11", "--data-dir", folder.string()},
        GameRunLimits{30, 2 * 1024});
    EXPECT_EQ(run.signal, 0) << run.errorText;
    EXPECT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.errorText.find("Cannot save " + (folder / "UserData.dat").string()), std::string::npos)
        << run.errorText;
    EXPECT_NE(run.errorText.find("File too large"), std::string::npos) << run.errorText;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a temporary left behind: " << entry.path();
    }
    std::filesystem::remove_all(folder);
}
