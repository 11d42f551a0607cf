#pragma once

#include "game/minigames/frame/MinigameSceneNames.h"

#include <string_view>

// "Game3PlanetsScene": the camera over a leapfrogging space background, the first planet
// with the piggy on top, the countdown display (the only object tagged "Player"), the star
// particles, and the minigame frame's heads-up display with hearts, progress bar and panels.
class Game3PlanetsScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kPlanets;
    // The view is this many units wide on every screen, so that the next planet always shows.
    static constexpr float kViewWidth = 6.8F;

    static void Build();
};
