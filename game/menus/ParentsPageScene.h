#pragma once

#include "game/scenenames/MenuSceneNames.h"

#include <string_view>

// "ParentsPage": rating, the publisher's apps, its social page, mail, and the privacy policy.
class ParentsPageScene final {
public:
    static constexpr std::string_view kName = MenuSceneNames::kParentsPage;

    static void Build();
};
