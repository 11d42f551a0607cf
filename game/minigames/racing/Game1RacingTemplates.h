#pragma once

#include <array>
#include <string_view>

// The racing enemies, registered as templates under their resource paths. Their order is
// the order of the race controller's `enemies`, which decides where each may appear: the
// lane-changing coyote only at the sides, the steady dragon anywhere, the lane-changing
// dragon only in the middle.
class Game1RacingTemplates final {
public:
    static constexpr std::array<std::string_view, 3> kEnemyPaths = {
        "Racing/Enemy1Coyote", "Racing/Enemy2Dragon", "Racing/Enemy3DragonSwitching"};

    static void Register();
};
