#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "LevelSelect": the 30 level buttons of each theme on a winding path in a scrolling list,
// the theme's background and the home button.
class LevelSelectScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kLevelSelect;

    static void Build();
};
