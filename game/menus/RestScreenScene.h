#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "RestScreen": the pig asleep under the moon, shown once the day's play time is used. Only
// the parental gate leads on, to more time or to no limit for the rest of the day.
class RestScreenScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kRestScreen;

    static void Build();
};
