#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/mazerules/SwipeRoute.h"

#include <optional>

class GameplayManager;

// Plays the maze by itself for --autoplay, through the input as a child's finger would: rests
// a finger on the maze while it looks, swipes the pig along a fewest-swipes route to the goal,
// and on the level-complete panel taps the next-level button.
class MazeAutoplay final : public Behaviour {
public:
    // Real seconds between swipes, and on the panel before the next level, so that a
    // watcher can follow.
    static constexpr double kSwipePause = 0.4;
    static constexpr double kPanelPause = 3.5;
    static constexpr int kFinger = 0;
    // How far a swipe moves the finger from the screen's centre, in pixels.
    static constexpr float kSwipeLength = 200.0F;

    GameplayManager* gameplayManager = nullptr;

    void OnCreate() override;
    void Update() override;

private:
    void SwipeTowardsGoal();
    void PressNextOnPanel();
    // Lifts the finger that rests on the maze, if it does.
    void LiftFinger();

    enum class eFinger { UP, RESTING, SWIPED, TAPPING };
    eFinger finger = eFinger::UP;
    Vector2 fingerAt;

    std::optional<SwipeRoute> route;
    GridCell goal;
    double readySince = -1.0;
    double panelSince = -1.0;
};
