#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game4JumpScene": the sky, the pig on the first block of the course the controller
// builds under "blockSetHolder", the hop buttons "jump1" (one block) and "jump2" (two
// blocks), the countdown, the hearts and progress bar of the heads-up display and the
// minigame frame's panels.
class Game4JumpScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kJump;
    // The view's half height on screens of 3:4 and wider; narrower ones get the camera's own.
    static constexpr float kWideViewSize = 5.5F;

    static void Build();
};
