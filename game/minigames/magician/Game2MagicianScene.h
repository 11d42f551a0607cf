#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game2MagicianScene": the stage with its curtains, the magician in his three poses, the
// three hats "Hat1" to "Hat3" of hat3Holder and the four of hat4Holder (inactive), and the
// minigame frame's heads-up display (hearts, progress bar, pause button) and panels.
class Game2MagicianScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kMagician;

    static void Build();
};
