#pragma once

#include "game/scenenames/MazeSceneNames.h"

#include <string_view>

// The maze level scene "Gameplay": the camera fitted to the maze, the heads-up display, the
// tutorial pointer and the two panels; the level itself is made by GameplayManager.
class GameplayScene final {
public:
    static constexpr std::string_view kName = MazeSceneNames::kGameplay;

    static void Build();
};
