#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A restless child at the screen: seeded random taps, taps on controls, swipes, slow drags,
// two-finger touches, bursts of taps, back keys and other keys, on every scene in turn and
// wherever the input leads, starting the game again whenever it quits. It notes every error
// line the game logs and every screen that shows the same picture for a whole stuck window
// under all that input. Crashes, sanitizer reports and leaks end the process itself.
struct MonkeyOptions {
    double seconds = 180.0;
    unsigned seed = 1;
    // How often the monkey moves on to the next scene in turn, wherever the input has led; it
    // waits while the picture stands still, so that a stuck screen is always seen for the
    // whole stuck window.
    double secondsPerScene = 30.0;
    double stuckSeconds = 60.0;
    // The scenes to visit in turn; every registered one when empty.
    std::vector<std::string> scenes;
    // Registers extra scenes before the first one loads (tests use it).
    std::function<void()> prepare;
    // Where the game saves; a fresh temporary folder, removed afterwards, when empty.
    std::filesystem::path dataDir;
    int width = 180;
    int height = 320;
};

struct MonkeyReport {
    double simulatedSeconds = 0.0;
    int restarts = 0;
    long actions = 0;
    std::map<std::string, double> secondsOnScene;
    std::vector<std::string> findings;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);
