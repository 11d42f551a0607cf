#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/maze/AnimationController.h"
#include "game/maze/EndLevelRPS.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <string>
#include <string_view>
#include <utility>

// Opens the duel scene "GameplayRPS" after a won level of the given theme, as the maze does.
class DuelSceneFixture : public MazeSceneFixture {
protected:
    // The duel view is in front 6 s after the scene opens (2 s pause, 2 s walk, 1 s wait,
    // 1 s slide); this leaves a few frames to spare.
    static constexpr double kDuelViewSeconds = 6.1;

    void OpenDuel(std::string_view theme, int level = 3, int moves = 4, const LaunchOptions& options = {},
                  const std::function<void()>& prepare = {}) {
        OpenLevel(theme, level, options, prepare);
        Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, moves);
        SceneManager::LoadSceneNow("GameplayRPS");
        AudioSystem::ClearRecorded();
    }

    static AnimationController& Director() {
        auto* director = GameObject::FindObjectOfType<AnimationController>();
        EXPECT_NE(director, nullptr);
        return *director;
    }

    static EndLevelRPS& End() {
        auto* end = GameObject::FindObjectOfType<EndLevelRPS>();
        EXPECT_NE(end, nullptr);
        return *end;
    }

    static Button& SignButton(int sign) {
        AnimationController& director = Director();
        Button* buttons[] = {director.buttonRock, director.buttonPaper, director.buttonScissors};
        return *buttons[sign];
    }

    void WaitForDuelView() { app->StepSeconds(kDuelViewSeconds); }

    // Taps a sign button where it is on screen, as a finger would; returns the game time of
    // the frame in which the tap counted.
    double TapSign(int sign) {
        const Vector2 centre = SignButton(sign).gameObject().GetComponent<RectTransform>()->ScreenCenter();
        Input::PointerDown(0, Window(centre));
        app->StepFrames(1);
        Input::PointerUp(0, Window(centre));
        app->StepFrames(1);
        return Time::Now();
    }

    // Game time of the first play of a clip at or after a moment; a negative value if none.
    static double PlayedAt(std::string_view clip, double from = 0.0) {
        for (const AudioEvent& event : AudioSystem::Recorded()) {
            if (event.kind == AudioEvent::eKind::PLAY && event.clip.find(clip) != std::string::npos &&
                event.gameTime >= from - 1e-6) {
                return event.gameTime;
            }
        }
        return -1.0;
    }

    // Steps one frame at a time until the game clock reaches the moment.
    void StepToGameTime(double gameTime) {
        app->StepUntil([gameTime] { return Time::Now() >= gameTime; }, 100.0);
    }
};
