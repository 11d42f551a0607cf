/*
 * Starts the game on a virtual screen, waits for output that shows it is up, ends it from outside,
 * and then reads its exit, its log and its save. The order matters: a signal or a lost display
 * before that output would test the start instead of the run. The game and the in-process TestApp
 * use the same data folder, but one after the other.
 */
#include "game/services/save/UserData.h"
#include "tests/harness/FileText.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"
#include "tests/harness/VirtualScreen.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

// How a run ends from outside: a signal from the session or a terminal, or the display going
// away. Each is the game program itself in a window on a virtual screen.
namespace {
namespace fs = std::filesystem;

}  // namespace

class Ending : public OnVirtualScreen {};

TEST_F(Ending, EachEndSignalEndsAKioskRunWithItsSaveWhole) {
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
        const fs::path folder = TestApp::MakeTempFolder();
        {
            // The inner block closes this app before the game opens the same folder, leaving a
            // save with level 3 unlocked.
            TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
            UserData::Instance().UnlockLevel("Classic", 3);
        }
        VirtualScreen screen(1366, 768);
        ASSERT_TRUE(screen.IsRunning());
        // A kiosk in the middle of a maze that plays itself, saving as it wins.
        GameProcess game(SNOUT_GAME_PROGRAM,
                         {"--kiosk", "--scene", "Gameplay", "--autoplay", "--seconds", "120", "--data-dir",
                          folder.string()},
                         {"DISPLAY=" + screen.Display()});
        ASSERT_TRUE(game.WaitForOutput("UserData Instance created", 20)) << game.Output();
        game.Signal(signal);
        // Exit status 0 means that the game caught the signal and finished in its own way; a
        // process killed by it would not report that.
        EXPECT_EQ(game.WaitFor(5), 0) << name << "\n" << game.Output();
        EXPECT_NE(ReadFileText(folder / "snoutabout.log").find(std::string("Ending the run on ") + name),
                  std::string::npos)
            << name;
        {
            // Loads the save as a later start would: the level unlocked beforehand must still be
            // there, and no file may have failed to load.
            TestApp app(TestApp::kEmptyScene, 1, TestApp::InDataFolder(folder));
            UserData::Instance().LoadConfiguration();
            EXPECT_EQ(UserData::Instance().GetLevelStatus("Classic", 3), 1) << name;
            EXPECT_FALSE(TestApp::LogContains("Cannot load")) << name;
        }
        // With an error code, a failed removal doesn't throw and so doesn't fail the test.
        std::error_code removal;
        fs::remove_all(folder, removal);
    }
}

TEST_F(Ending, ARunWhoseDisplayGoesAwayEndsWithinASecond) {
    const fs::path folder = TestApp::MakeTempFolder();
    VirtualScreen screen(1366, 768);
    ASSERT_TRUE(screen.IsRunning());
    GameProcess game(SNOUT_GAME_PROGRAM, {"--seconds", "120", "--data-dir", folder.string()},
                     {"DISPLAY=" + screen.Display()});
    ASSERT_TRUE(game.WaitForOutput("UserData Instance created", 20)) << game.Output();
    screen.Kill();
    // An empty result means the game is still running. The exit status itself isn't checked here,
    // only that there is one in time.
    EXPECT_TRUE(game.WaitFor(1.0).has_value()) << "still running a second after its display went away";
    EXPECT_NE(ReadFileText(folder / "snoutabout.log").find("The connection to the display was lost"),
              std::string::npos);
    std::error_code removal;
    fs::remove_all(folder, removal);
}
