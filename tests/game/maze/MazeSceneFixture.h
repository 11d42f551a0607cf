#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "game/maze/GameplayManager.h"
#include "game/maze/GameplayScene.h"
#include "game/mazerules/MazeRules.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/save/UserData.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Boots the game headless and opens "Gameplay" on a chosen theme and level, with the global
// sound manager and recorded analytics.
class MazeSceneFixture : public ::testing::Test {
protected:
    // `prepare` runs in the new app before anything is loaded, e.g. to point it at other content.
    void OpenLevel(std::string_view theme, int level, const LaunchOptions& options = {},
                   const std::function<void()>& prepare = {}) {
        // The old app goes first: its shutdown resets the state the new one boots into.
        app.reset();
        app = std::make_unique<TestApp>("MainMenu", 1234, options);
        if (prepare) prepare();
        if (SoundManager::instance == nullptr) SoundManager::CreateWithContent();
        events = &app->RecordEvents();
        Prefs::SetString(PreferenceKeys::kThemeSelected, theme);
        Prefs::SetInt(PreferenceKeys::kLevelSelected, level);
        SceneManager::LoadSceneNow("Gameplay");
        AudioSystem::ClearRecorded();
    }

    void TearDown() override { app.reset(); }

    static GameplayManager& Manager() {
        auto* manager = GameObject::FindObjectOfType<GameplayManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // Steps past the pig's arrival on its start cell.
    void WaitForPig() { app->StepSeconds(MazeRules::kSpawnDelay + 0.1); }

    // Steps until the pig stands still again (at most a few seconds).
    void WaitForStop() {
        app->StepUntil([] { return !Manager().isMoving; }, 10.0);
    }

    static int SoundsPlayed(std::string_view clip) {
        int count = 0;
        for (const AudioEvent& event : AudioSystem::Recorded()) {
            if (event.kind == AudioEvent::eKind::PLAY && event.clip.find(clip) != std::string::npos) ++count;
        }
        return count;
    }

    // Window pixels (top-left origin) of a point given in screen pixels from the bottom left.
    static Vector2 Window(Vector2 screen) {
        return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
    }

    // A one-finger drag by the given screen-pixel offset, from the screen's centre.
    void Drag(Vector2 offset, int finger = 0) {
        const Vector2 centre{static_cast<float>(Screen::Width()) / 2,
                             static_cast<float>(Screen::Height()) / 2};
        Input::PointerDown(finger, Window(centre));
        app->StepFrames(1);
        Input::PointerMove(finger, Window(centre + offset));
        app->StepFrames(1);
        Input::PointerUp(finger, Window(centre + offset));
        app->StepFrames(1);
    }

    void Key(eKey key) { app->PressKey(key); }

    std::unique_ptr<TestApp> app;
    RecordingAnalyticsSink* events = nullptr;
};
