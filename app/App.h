#pragma once

#include "engine/platform/LaunchOptions.h"

#include <string>

// Start-up, the run loop and shutdown of the game.
class App final {
public:
    // Sets up data folder, log, random seed, preferences, engine systems, scenes and the
    // global services, then loads the first scene. Returns false with a message for the
    // user when the options cannot be honoured.
    static bool Boot(const LaunchOptions& options, std::string& error);
    // Runs frames until the run is over; returns the exit code.
    static int Run(const LaunchOptions& options);
    // Runs one frame of the given real length, feeding scripted input first.
    static void StepFrame(float seconds);
    static void Shutdown();
    // Forgets every static state of engine and game (tests start clean).
    static void ResetAll();

    static constexpr float kFrameSeconds = 1.0F / 60.0F;
};
