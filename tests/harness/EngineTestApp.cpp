/*
 * Boots an engine without a window for a test, then drives it one fixed frame at a time. The
 * constructor prepares options, data folder, log, prefs and systems and loads the scene. Input
 * helpers take positions as fractions of the screen and run a frame between press and release;
 * time moves on through StepFrame(). Shutdown() ends the engine, and the destructor then removes
 * the data folder if this object made it.
 */
#include "tests/harness/EngineTestApp.h"

#include "app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <optional>

namespace {
Vector2 ToPixels(Vector2 fraction) {
    return {fraction.x * static_cast<float>(Screen::Width()),
            fraction.y * static_cast<float>(Screen::Height())};
}

Vector2 ToFraction(Vector2 windowPixel) {
    return {windowPixel.x / static_cast<float>(Screen::Width()),
            windowPixel.y / static_cast<float>(Screen::Height())};
}
}  // namespace

std::filesystem::path EngineTestApp::MakeTempFolder() {
    // The process id separates test runs side by side, the counter separates folders within one. A
    // folder left over under a reused id is removed first.
    static std::atomic<int> counter{0};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("snoutabout-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void EngineTestApp::PrepareOptions(std::string scene, unsigned seed, LaunchOptions& options) {
    // Must be read before dataDir is filled in below, since it decides whether the destructor
    // deletes the folder. A folder given by the caller is left in place.
    ownsDataFolder = options.dataDir.empty();
    dataFolder = ownsDataFolder ? MakeTempFolder() : std::filesystem::path(options.dataDir);
    options.headless = true;
    options.scene = std::move(scene);
    options.seed = seed;
    options.dataDir = dataFolder.string();
}

// Prepares the options and starts no engine: engine stays null, and the caller's options are
// filled in through the reference.
EngineTestApp::EngineTestApp(BootedElsewhere /*unused*/, std::string scene, unsigned seed,
                             LaunchOptions& options) {
    PrepareOptions(std::move(scene), seed, options);
}

EngineTestApp::EngineTestApp(std::string scene, unsigned seed, LaunchOptions options) {
    PrepareOptions(std::move(scene), seed, options);
    // What the game's start-up does for the engine, in the same order, without the game.
    engine = std::make_unique<Engine>();
    Log::SetEcho(false);
    Platform::SetLaunchLinks(false);
    LaunchOptions::Current() = options;
    EXPECT_TRUE(Platform::SetDataFolder(dataFolder));
    Log::OpenFile(dataFolder / "snoutabout.log");
    Random::Seed(seed);
    Screen::SetSize(options.width, options.height);
    Prefs::Load(dataFolder / "prefs.json");
    InstallEngineSystems(options);
    RenderSystem::Instance().SetDisplay(std::make_unique<HeadlessDisplay>());
    SceneManager::Register(kEmptyScene, [] {});
    EXPECT_TRUE(SceneManager::HasScene(options.scene)) << options.scene;
    SceneManager::LoadSceneNow(options.scene);
}

EngineTestApp::~EngineTestApp() {
    // The engine has to end before the folder with its log is deleted.
    EngineTestApp::Shutdown();
    if (!ownsDataFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void EngineTestApp::Shutdown() {
    // Lets Shutdown() be called twice, as when a test shuts down early and the destructor follows.
    if (!engine) return;
    World::NotifyQuit();
    engine.reset();
}

void EngineTestApp::StepFrame() {
    // Feed() gets the time this frame will reach, before the tick moves the clock there.
    ScriptPlayer::Feed(Time::UnscaledNow() + kFrameSeconds);
    World::Tick(kFrameSeconds);
    Platform::ReapOpeners();
}

void EngineTestApp::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void EngineTestApp::StepSeconds(double seconds) {
    // Counted in frames so that the clock ends exactly where a scripted run's would.
    StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTestApp::StepUntil(const std::function<bool()>& predicate, double maxSeconds) {
    // The predicate is checked before each frame, so a condition already true costs none, and once
    // more at the end. It can therefore be asked again after it was true and should not change
    // anything.
    const long frames = std::lround(maxSeconds / kFrameSeconds);
    for (long frame = 0; frame < frames && !predicate(); ++frame) StepFrame();
    return predicate();
}

void EngineTestApp::Tap(Vector2 fraction) {
    // Press and release get a frame each; sent together, no tick would run while the pointer is
    // held.
    Input::PointerDown(0, ToPixels(fraction));
    StepFrames(1);
    Input::PointerUp(0, ToPixels(fraction));
    StepFrames(1);
}

// Takes eight frames: one for the press, six for the moves and one for the release, which falls
// where the last move ended.
void EngineTestApp::Swipe(Vector2 fromFraction, Vector2 toFraction) {
    Input::PointerDown(0, ToPixels(fromFraction));
    StepFrames(1);
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
        Input::PointerMove(
            0, ToPixels(Vector2::Lerp(fromFraction, toFraction, static_cast<float>(step) / kSteps)));
        StepFrames(1);
    }
    Input::PointerUp(0, ToPixels(toFraction));
    StepFrames(1);
}

void EngineTestApp::PressKey(eKey key) {
    Input::KeyDown(key);
    StepFrames(1);
    Input::KeyUp(key);
    StepFrames(1);
}

void EngineTestApp::TapControl(GameObject& control) {
    if (control.GetComponent<RectTransform>() == nullptr) {
        ADD_FAILURE() << control.name() << " is no interface control";
        return;
    }
    EXPECT_TRUE(TapObject(control)) << control.name() << " is not on screen";
}

// Locate() gives window pixels while Tap() takes fractions, so the point is converted. True means
// that the tap was sent, not that the object reacted; on false no frame has run.
bool EngineTestApp::TapObject(GameObject& object) {
    const std::optional<Vector2> pixel = ScreenLocator::Locate(object);
    if (!pixel) return false;
    Tap(ToFraction(*pixel));
    return true;
}

bool EngineTestApp::TapObject(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    return object != nullptr && TapObject(*object);
}

bool EngineTestApp::LogContains(std::string_view text) { return Log::Contains(text); }

std::vector<std::string> EngineTestApp::LogLines() {
    std::vector<std::string> lines;
    for (const LogLine& line : Log::Lines()) lines.push_back(line.text);
    return lines;
}
