#pragma once

#include "engine/core/Behaviour.h"
#include "game/mazerules/SwipeRoute.h"

#include <optional>

class GameplayManager;

// Plays the maze by itself for --autoplay: swipes the pig along a fewest-swipes route to the
// goal, and on the level-complete panel presses the next-level button.
class MazeAutoplay final : public Behaviour {
public:
    // Real seconds between swipes, and on the panel before the next level, so that a
    // watcher can follow.
    static constexpr double kSwipePause = 0.4;
    static constexpr double kPanelPause = 3.5;

    GameplayManager* gameplayManager = nullptr;

    void OnCreate() override;
    void Update() override;

private:
    void SwipeTowardsGoal();
    void PressNextOnPanel();

    std::optional<SwipeRoute> route;
    GridCell goal;
    double readySince = -1.0;
    double panelSince = -1.0;
};
