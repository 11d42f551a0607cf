/*
 * Runs the whole game for a test through App's static functions, where the base class would
 * otherwise boot an engine itself. The base constructor fills in the options, which are then
 * handed to App::Boot. RecordEvents must come before EventCount, which reads the sink it stored.
 */
#include "tests/harness/TestApp.h"

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/platform/Platform.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/RecordingAnalyticsSink.h"

#include <gtest/gtest.h>

#include <algorithm>

LaunchOptions TestApp::InDataFolder(const std::filesystem::path& folder) {
    LaunchOptions options;
    options.dataDir = folder.string();
    return options;
}

TestApp::TestApp(std::string scene, unsigned seed, LaunchOptions options)
    : EngineTestApp(BootedElsewhere{}, std::move(scene), seed, options) {
    std::string error;
    const bool booted = App::Boot(options, error, [] {
        SceneManager::Register(kEmptyScene, [] {});
        Log::SetEcho(false);
        Platform::SetLaunchLinks(false);
        Translation::SetSystemLanguage(std::string(Translation::kEnglish));
    });
    // A failed boot marks the test as failed, but the constructor still completes.
    EXPECT_TRUE(booted) << error;
}

TestApp::~TestApp() { TestApp::Shutdown(); }

void TestApp::Shutdown() {
    // Cleared first, so that a later EventCount reports a failure instead of reading a sink from
    // the ended run.
    events = nullptr;
    App::Shutdown();
}

void TestApp::StepFrame() { App::StepFrame(App::kFrameSeconds); }

RecordingAnalyticsSink& TestApp::RecordEvents() {
    events = &Analytics::StartRecording();
    return *events;
}

int TestApp::EventCount(std::string_view key, std::string_view value) const {
    if (events == nullptr) {
        ADD_FAILURE() << "EventCount before RecordEvents";
        return 0;
    }
    return static_cast<int>(
        std::count_if(events->Events().begin(), events->Events().end(), [&](const AnalyticsEvent& event) {
            const auto found = event.parameters.find(std::string(key));
            // An event without the key is not counted, whatever value is asked for.
            return found != event.parameters.end() && found->second == value;
        }));
}
