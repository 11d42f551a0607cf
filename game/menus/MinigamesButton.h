#pragma once

#include "engine/core/Behaviour.h"

#include <string>

// One minigame button of the minigames page: a tap opens `targetScene`.
class MinigamesButton final : public Behaviour {
public:
    // "Game1RacingScene" ... "Game6AirHockeyScene".
    std::string targetScene;

    // Attaches the click action to the button on this object.
    void OnStart() override;

    void OnClick();
};
