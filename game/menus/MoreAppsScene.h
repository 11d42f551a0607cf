#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "MoreApps" and "MoreAppsAmazon": twelve banners of the publisher's other apps in a
// scrolling list, and the back button.
class MoreAppsScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kMoreApps;
    static constexpr std::string_view kAmazonName = MenuSceneNames::kMoreAppsAmazon;

    static void Build();
};
