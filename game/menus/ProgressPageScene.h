#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "ProgressPage": the maze progress per world, the minigames' figures, the time played over
// the last days, and the fresh start; reached from the parents page behind the gate.
class ProgressPageScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kProgressPage;

    static void Build();
};
