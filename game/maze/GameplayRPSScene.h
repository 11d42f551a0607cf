#pragma once

#include "game/scenenames/MazeSceneNames.h"

#include <string_view>

// The end-of-level duel scene "GameplayRPS": the story of each theme beside one screen-wide
// duel stage, two cameras that slide between them, the sign buttons and the two panels.
class GameplayRPSScene final {
public:
    static constexpr std::string_view kName = MazeSceneNames::kGameplayRPS;

    static void Build();
};
