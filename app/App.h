#pragma once

#include "engine/platform/LaunchOptions.h"

#include <functional>
#include <string>

// Start-up, the run loop and shutdown of the game.
class App final {
public:
    // Makes a fresh engine (shutting down one still running), runs `prepare` on it, then
    // sets up data folder, log, random seed, preferences, engine systems, scenes and the
    // global services, and loads the first scene. Returns false with a message for the
    // user when the options cannot be honoured; Shutdown is due either way.
    static bool Boot(const LaunchOptions& options, std::string& error,
                     const std::function<void()>& prepare = {});
    // After a Boot that failed: whether another copy of the game holds the data folder.
    static bool AlreadyOpen();
    // Runs frames until the run is over; returns the exit code.
    static int Run(const LaunchOptions& options);
    // Runs one frame of the given real length, feeding scripted input first.
    static void StepFrame(float seconds);
    // Destroys the engine, and with it every object and every state of engine and game.
    static void Shutdown();

    static constexpr float kFrameSeconds = 1.0F / 60.0F;
};
