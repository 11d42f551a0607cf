#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "MinigamesPage": six minigame buttons, each named after the scene it opens, and a back
// button to the main menu.
class MinigamesPageScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kMinigamesPage;

    static void Build();
};
