#pragma once

#include "engine/platform/LaunchOptions.h"

// The windowed run: a real SDL window, its events fed to Input, frames paced by vsync and
// the target frame rate on the desktop (FramePacer, which sleeps on a still screen until
// input or the next timed change), by the browser's animation frames on the web.
class WindowLoop final {
public:
    // Gives the render system the display the options ask for: a window, or memory when
    // headless. A window that cannot open leaves no display and a log line.
    static void InstallDisplay(const LaunchOptions& options);
    // Runs frames until the window closes, the game quits or the frame or time limit is
    // reached; returns the exit code. In the browser the page's animation frames call Step
    // and Run does not return.
    static int Run(const LaunchOptions& options);
    // One frame of the window: its events, the game's frame, presenting and pacing. False
    // when the run is over; only Run's loop calls it.
    static bool Step();

    // How often a watched window shows ambient motions' steps.
    static constexpr int kAmbientStepsPerSecond = 20;
};
