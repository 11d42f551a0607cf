#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game3PlanetsScene": the camera over a leapfrogging space background, the first planet
// with the piggy on top, the countdown display (the only object tagged "Player"), the star
// particles, and the minigame frame's heads-up display with hearts, progress bar and panels.
class Game3PlanetsScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kPlanets;
    // The view is at least this many units wide, so that the next planet always shows.
    static constexpr float kViewWidth = 6.8F;
    // And at least this many units high above and below its centre: on squat screens the
    // camera keeps the planet further left of the centre, and the countdown ring around it
    // must still fit left and below.
    static constexpr float kLeastHalfHeight = 5.9F;

    static void Build();
};
