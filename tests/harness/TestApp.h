#pragma once

#include "tests/harness/EngineTestApp.h"

#include <filesystem>
#include <string>
#include <string_view>

class RecordingAnalyticsSink;

// Boots the game headless for one test as the program starts: a fresh engine, a fixed seed,
// a fresh data folder, the global services, then the given scene (by default an empty one,
// so that a test sees only the global services and what it builds itself). Frames are
// 1/60 s, run as the program runs them.
class TestApp final : public EngineTestApp {
public:
    explicit TestApp(std::string scene = kEmptyScene, unsigned seed = 1234, LaunchOptions options = {});
    ~TestApp() override;
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    void Shutdown() override;

    // Start-up options that keep the run's files in this folder, as --data-dir does.
    static LaunchOptions InDataFolder(const std::filesystem::path& folder);

    // Analytics events go to a fresh recording from now on; it lives as long as the app.
    RecordingAnalyticsSink& RecordEvents();
    // The recorded events whose one parameter is key = value.
    int EventCount(std::string_view key, std::string_view value) const;

private:
    void StepFrame() override;

    RecordingAnalyticsSink* events = nullptr;
};
