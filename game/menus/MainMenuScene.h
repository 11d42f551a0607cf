#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "MainMenu": the theme buttons, the round buttons for minigames, parents, rating and other
// apps, the landing animation and the parental gate.
class MainMenuScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kMainMenu;

    static void Build();
};
