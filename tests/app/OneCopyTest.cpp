/*
 * Checks that a second start on a data folder already in use bows out with a message and exit code
 * 0, while the first copy keeps running and the saved progress survives. Progress is written
 * in-process, two game processes then share the folder, and the progress is read back once both
 * have ended.
 */
#include "game/services/save/UserData.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"
#include "tests/harness/VirtualScreen.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

// Two starts of the game on one data folder, as a child tapping the menu entry twice makes.
namespace {
namespace fs = std::filesystem;

}  // namespace

class OneCopy : public OnVirtualScreen {};

TEST_F(OneCopy, ASecondStartSaysTheGameIsOpenAndLeavesTheFirstItsProgress) {
    const fs::path folder = TestApp::MakeTempFolder();
    {
        TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
        UserData::Instance().UnlockLevel("Classic", 0);
    }
    VirtualScreen screen(1366, 768);
    ASSERT_TRUE(screen.IsRunning());
    GameProcess first(SNOUT_GAME_PROGRAM, {"--seconds", "60", "--data-dir", folder.string()},
                      {"DISPLAY=" + screen.Display()});
    // The second start must wait for this line, or it could come before the first copy has the
    // folder.
    ASSERT_TRUE(first.WaitForOutput("UserData Instance created", 20)) << first.Output();

    GameProcess second(SNOUT_GAME_PROGRAM, {"--headless", "--frames", "2", "--data-dir", folder.string()});
    EXPECT_EQ(second.WaitFor(20), 0) << second.Output();
    EXPECT_NE(second.Output().find("Snoutabout is already open"), std::string::npos) << second.Output();
    // An empty result means the process was still running when the wait ran out.
    EXPECT_FALSE(first.WaitFor(0.1).has_value()) << "the first copy ended: " << first.Output();

    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitFor(10), 0) << first.Output();
    {
        TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
        EXPECT_EQ(UserData::Instance().GetLevelStatus("Classic", 0), 1);
    }
    std::error_code removal;
    fs::remove_all(folder, removal);
}
