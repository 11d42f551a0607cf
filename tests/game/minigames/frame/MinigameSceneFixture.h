#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenLocator.h"
#include "game/menus/MinigamesPageManager.h"
#include "game/menus/MinigamesPageScene.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "game/minigames/tictactoe/Game5TicTacToeScene.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/services/PanelLoadingTemplate.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/RecordingAnalyticsSink.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Boots the game headless with analytics recorded, then opens a scene.
class MinigameSceneFixture : public ::testing::Test {
protected:
    void Boot(const LaunchOptions& options = {}, unsigned seed = 1234) {
        // The old app goes first: its shutdown resets the state the new one boots into.
        app.reset();
        app = std::make_unique<TestApp>("MainMenu", seed, options);
        events = &app->RecordEvents();
    }

    // Boots at the main menu with the seed, the child's side played by autoplay or by the test.
    void BootAt(unsigned seed, bool autoplay) {
        LaunchOptions options;
        options.autoplay = autoplay;
        Boot(options, seed);
    }

    // From the main menu through the minigames page into the minigame, as a child taps.
    void OpenFromTheMenu(std::string_view scene) {
        app->StepSeconds(4.0);
        EXPECT_TRUE(app->TapObject("buttonMinigames"));
        app->StepFrames(2);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
        EXPECT_TRUE(app->TapObject(scene));
        app->StepFrames(2);
        ASSERT_EQ(SceneManager::ActiveSceneName(), scene);
    }

    // Opens the scene; the scripted whole numbers are the next random draws (tic-tac-toe
    // draws its enemy picture, then who starts).
    void Open(std::string_view scene, std::deque<int> scriptedInts = {}) {
        if (!app) Boot();
        Random::ScriptNextInts(std::move(scriptedInts));
        SceneManager::LoadSceneNow(scene);
        AudioSystem::ClearRecorded();
    }

    void TearDown() override { app.reset(); }

    // Game times at which the clip (a file name without its ending; with a trailing '_',
    // any entry of that list) started to play, on the named source when one is given.
    static std::vector<double> PlayTimes(std::string_view clip, std::string_view source = "") {
        std::vector<double> times;
        const bool list = clip.ends_with('_');
        for (const AudioEvent& event : AudioSystem::Recorded()) {
            const bool named = list ? event.clip.starts_with(clip) : event.clip == clip;
            if (event.kind == AudioEvent::eKind::PLAY && named && (source.empty() || event.source == source))
                times.push_back(event.gameTime);
        }
        return times;
    }
    static int Plays(std::string_view clip, std::string_view source = "") {
        return static_cast<int>(PlayTimes(clip, source).size());
    }

    static GameObject& Object(std::string_view name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    std::unique_ptr<TestApp> app;
    RecordingAnalyticsSink* events = nullptr;
};
