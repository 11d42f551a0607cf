#pragma once

#include "engine/platform/LaunchOptions.h"

// The desktop run: a real SDL window, its events fed to Input, frames paced by vsync and
// the target frame rate.
class WindowLoop final {
public:
    // Gives the render system the display the options ask for: a window, or memory when
    // headless. A window that cannot open leaves no display and a log line.
    static void InstallDisplay(const LaunchOptions& options);
    // Runs frames until the window closes, the game quits or the frame or time limit is
    // reached; returns the exit code.
    static int Run(const LaunchOptions& options);

    // The longest real frame the game is told about, so that a stall is not a leap.
    static constexpr float kMaxFrameSeconds = 0.1F;
};
