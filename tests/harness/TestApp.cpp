#include "tests/harness/TestApp.h"

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {
Vector2 ToPixels(Vector2 fraction) {
    return {fraction.x * static_cast<float>(Screen::Width()),
            fraction.y * static_cast<float>(Screen::Height())};
}
}  // namespace

std::filesystem::path TestApp::MakeTempFolder() {
    static std::atomic<int> counter{0};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("snoutabout-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TestApp::TestApp(std::string scene, unsigned seed, LaunchOptions options) {
    ownsDataFolder = options.dataDir.empty();
    dataFolder = ownsDataFolder ? MakeTempFolder() : std::filesystem::path(options.dataDir);
    options.headless = true;
    options.scene = std::move(scene);
    options.seed = seed;
    options.dataDir = dataFolder.string();
    std::string error;
    const bool booted = App::Boot(options, error, [] {
        SceneManager::Register(kEmptyScene, [] {});
        Log::SetEcho(false);
        Platform::SetLaunchLinks(false);
    });
    EXPECT_TRUE(booted) << error;
}

TestApp::~TestApp() {
    App::Shutdown();
    if (!ownsDataFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void TestApp::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) App::StepFrame(App::kFrameSeconds);
}

void TestApp::StepSeconds(double seconds) {
    // Counted in frames so that the clock ends exactly where a scripted run's would.
    StepFrames(static_cast<int>(std::lround(seconds / App::kFrameSeconds)));
}

void TestApp::Tap(Vector2 fraction) {
    Input::PointerDown(0, ToPixels(fraction));
    StepFrames(1);
    Input::PointerUp(0, ToPixels(fraction));
    StepFrames(1);
}

void TestApp::Swipe(Vector2 fromFraction, Vector2 toFraction) {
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

void TestApp::PressKey(eKey key) {
    Input::KeyDown(key);
    StepFrames(1);
    Input::KeyUp(key);
    StepFrames(1);
}

bool TestApp::LogContains(std::string_view text) { return Log::Contains(text); }

std::vector<std::string> TestApp::LogLines() {
    std::vector<std::string> lines;
    for (const LogLine& line : Log::Lines()) lines.push_back(line.text);
    return lines;
}
