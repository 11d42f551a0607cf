#include "engine/render/WindowFit.h"
#include "tests/harness/FileText.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"
#include "tests/harness/VirtualScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// The game's real window on a virtual 1366 x 768 screen, the size of many family laptops.
namespace {
struct Placement {
    WindowArea window;
    WindowFrame frame;
    WindowArea usable;
    bool found = false;
};

// The window's own account of where it went, in its log.
Placement PlacementIn(const std::string& log) {
    Placement placement;
    const std::size_t at = log.find("Window ");
    if (at == std::string::npos) return placement;
    WindowArea& w = placement.window;
    WindowFrame& f = placement.frame;
    WindowArea& u = placement.usable;
    placement.found =
        std::sscanf(log.c_str() + at,
                    "Window %dx%d at %d,%d, frame %d %d %d %d, in the usable area %dx%d at %d,%d", &w.width,
                    &w.height, &w.x, &w.y, &f.top, &f.left, &f.bottom, &f.right, &u.width, &u.height, &u.x,
                    &u.y) == 12;
    return placement;
}

Placement RunWindowOnLaptop(const std::vector<std::string>& extra) {
    VirtualScreen screen(1366, 768);
    EXPECT_TRUE(screen.IsRunning());
    const std::filesystem::path data = TestApp::MakeTempFolder();
    std::vector<std::string> arguments = {"--frames", "10", "--data-dir", data.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    GameProcess game(SNOUT_GAME_PROGRAM, arguments, {"DISPLAY=" + screen.Display()});
    EXPECT_EQ(game.WaitFor(30), 0) << game.Output();
    const std::string log = ReadFileText(data / "snoutabout.log");
    std::error_code removal;
    std::filesystem::remove_all(data, removal);
    Placement placement = PlacementIn(log);
    EXPECT_TRUE(placement.found) << log;
    return placement;
}
}  // namespace

// The class test reads the window tree with xwininfo.
class WindowOnScreen : public OnVirtualScreen {
protected:
    WindowOnScreen() : OnVirtualScreen({"xwininfo"}) {}
};

TEST_F(WindowOnScreen, AFirstStartOnALaptopScreenLiesWhollyInsideIt) {
    const Placement placed = RunWindowOnLaptop({});
    const WindowArea screen{0, 0, 1366, 768};
    EXPECT_TRUE(WindowFit::Inside(placed.window, placed.frame, screen))
        << placed.window.width << "x" << placed.window.height << " at " << placed.window.x << ","
        << placed.window.y;
    EXPECT_LT(placed.window.width, placed.window.height);
    EXPECT_GT(placed.window.height, 600);
}

TEST_F(WindowOnScreen, AStoredSizeTooTallForTheScreenShrinksAndSizeWins) {
    const Placement stored = RunWindowOnLaptop({"--pref", "WindowWidth=540", "--pref", "WindowHeight=960"});
    EXPECT_TRUE(WindowFit::Inside(stored.window, stored.frame, {0, 0, 1366, 768}));
    EXPECT_NEAR(static_cast<double>(stored.window.width) / stored.window.height, 540.0 / 960.0, 0.01);
    const Placement chosen = RunWindowOnLaptop({"--size", "300x500"});
    EXPECT_EQ(chosen.window.width, 300);
    EXPECT_EQ(chosen.window.height, 500);
}

TEST_F(WindowOnScreen, TheWindowCarriesTheDesktopEntrysClass) {
    VirtualScreen screen(1366, 768);
    ASSERT_TRUE(screen.IsRunning());
    const std::filesystem::path data = TestApp::MakeTempFolder();
    GameProcess game(SNOUT_GAME_PROGRAM, {"--seconds", "30", "--data-dir", data.string()},
                     {"DISPLAY=" + screen.Display()});
    // The window's own line on where it went comes once it shows.
    ASSERT_TRUE(game.WaitForOutput("Window ", 20)) << game.Output();
    // The class a dock matches against StartupWMClass, as the window manager reads it; a
    // loaded machine may show the window in the tree a moment after its line.
    const std::string tree = data / "tree.txt";
    const std::string wanted = "(\"com.meadowpixel.snoutabout\" \"com.meadowpixel.snoutabout\")";
    bool found = false;
    for (int look = 0; look < 50 && !found; ++look) {
        if (look > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string command =
            "DISPLAY=" + screen.Display() + " xwininfo -root -tree > '" + tree + "' 2>&1";
        found = std::system(command.c_str()) == 0 && ReadFileText(tree).find(wanted) != std::string::npos;
    }
    EXPECT_TRUE(found) << ReadFileText(tree) << game.Output();
    // Ended before its folder goes: a running game may write in it at any moment.
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitFor(30), 0) << game.Output();
    std::filesystem::remove_all(data);
}
