#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game6AirHockeyScene": the three tables (one shown per visit) with their four screen layouts,
// the child's paddle "Player", the computer's paddle "Enemy", the puck "Puck" (inactive until
// the serve), the score labels "scoreTextPlayer" and "scoreTextEnemy" in the heads-up display
// and the minigame frame's panels.
class Game6AirHockeyScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kAirHockey;
    // A paddle's first child draws its face; the puck's, its rolling ball.
    static constexpr int kPaddleFaceChild = 0;
    static constexpr int kPuckBallChild = 0;

    static void Build();
};
