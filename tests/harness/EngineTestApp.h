#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class GameObject;

// Boots the engine headless for one test, with every engine system the game runs on and
// nothing of the game: a fresh engine, a fixed seed, a fresh data folder, then the given
// scene (by default an empty one). Frames are 1/60 s. TestApp boots the game the same way
// and drives it with the same verbs.
class EngineTestApp {
public:
    static constexpr const char* kEmptyScene = "TestEmpty";
    static constexpr float kFrameSeconds = 1.0F / 60.0F;

    explicit EngineTestApp(std::string scene = kEmptyScene, unsigned seed = 1234, LaunchOptions options = {});
    virtual ~EngineTestApp();
    EngineTestApp(const EngineTestApp&) = delete;
    EngineTestApp& operator=(const EngineTestApp&) = delete;

    // A data folder under the system's temporary folder, removed with the app; or the one
    // the options name, kept, so that a test can start again on what it saved.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Steps one frame at a time until the predicate holds, at most maxSeconds of frames;
    // true when it holds at the end.
    bool StepUntil(const std::function<bool()>& predicate, double maxSeconds);

    // Input in fractions of the screen from the top left, like the script format.
    void Tap(Vector2 fraction);
    void Swipe(Vector2 fromFraction, Vector2 toFraction);
    void PressKey(eKey key);
    // Taps the centre of an interface control as a finger would (a failure when it is none).
    void TapControl(GameObject& control);
    // Taps the object where it shows on screen, as a script's "tap @name" does: an interface
    // control's centre, a sprite's picture. False, tapping nothing, when it is not there.
    bool TapObject(GameObject& object);
    bool TapObject(std::string_view name);

    // Destroys every object through its hooks, then the engine, now rather than with the app.
    virtual void Shutdown();

    static bool LogContains(std::string_view text);
    static std::vector<std::string> LogLines();

    // Creates a fresh temporary folder (for tests that need one without an app).
    static std::filesystem::path MakeTempFolder();

protected:
    // For an app that boots the engine itself: the data folder only, and the options with
    // the test's scene, seed and folder filled in.
    struct BootedElsewhere {};
    EngineTestApp(BootedElsewhere, std::string scene, unsigned seed, LaunchOptions& options);
    // One frame of 1/60 s, as the program runs it.
    virtual void StepFrame();

private:
    void PrepareOptions(std::string scene, unsigned seed, LaunchOptions& options);

    std::filesystem::path dataFolder;
    bool ownsDataFolder = true;
    std::unique_ptr<Engine> engine;
};
