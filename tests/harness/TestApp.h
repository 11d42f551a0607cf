#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Boots the game headless for one test: a fresh engine, a fixed seed, a fresh data folder,
// then the given scene (by default an empty one, so that a
// test sees only the global services and what it builds itself). Frames are 1/60 s.
class TestApp final {
public:
    static constexpr const char* kEmptyScene = "TestEmpty";

    explicit TestApp(std::string scene = kEmptyScene, unsigned seed = 1234, LaunchOptions options = {});
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // A data folder under the system's temporary folder, removed with the app; or the one
    // the options name, kept, so that a test can start the game again on what it saved.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void StepFrames(int frames);
    void StepSeconds(double seconds);

    // Input in fractions of the screen from the top left, like the script format.
    void Tap(Vector2 fraction);
    void Swipe(Vector2 fromFraction, Vector2 toFraction);
    void PressKey(eKey key);

    static bool LogContains(std::string_view text);
    static std::vector<std::string> LogLines();

    // Creates a fresh temporary folder (for tests that need one without an app).
    static std::filesystem::path MakeTempFolder();

private:
    std::filesystem::path dataFolder;
    bool ownsDataFolder = true;
};
