#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game1RacingScene": the three-lane road of two leapfrogging ground pieces with their trees,
// the lanes "LeftLane", "MiddleLane" and "RightLane", the racer, the finish line, the
// following camera, the clock and progress bar in the heads-up display, the countdown, the
// arrow buttons "leftArrowButton" and "rightArrowButton", and the frame's panels.
class Game1RacingScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kRacing;
    // The racer starts at the road's origin; the finish line lies this far up the road.
    static constexpr float kFinishLineY = 237.0F;
    // Half the road's width in the ground picture, kerbs included.
    static constexpr float kRoadHalfWidth = 2.8F;
    static constexpr std::string_view kLeftArrowButton = "leftArrowButton";
    static constexpr std::string_view kRightArrowButton = "rightArrowButton";

    static void Build();
};
