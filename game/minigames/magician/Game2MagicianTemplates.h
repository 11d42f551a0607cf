#pragma once

#include <array>
#include <string_view>

// The templates of what hides in a magician's hat: the piggy "Prefabs/Magician/PiggyHat" and
// the enemies "Prefabs/Magician/Enemy" + name that come out of a wrong hat.
class Game2MagicianTemplates final {
public:
    static constexpr std::string_view kPiggyPath = "Prefabs/Magician/PiggyHat";
    static constexpr std::array<std::string_view, 4> kEnemyPaths{
        "Prefabs/Magician/EnemyWolf", "Prefabs/Magician/EnemyBat", "Prefabs/Magician/EnemyTroll",
        "Prefabs/Magician/EnemyDragon"};
    // Drawn between the hat's back (order 0) and its front (order 2), so it hides inside.
    static constexpr int kHiderOrder = 1;
    static constexpr float kHiderSide = 1.4F;
    // The picture sits this far below its object, so that at the hiding height it stays
    // below the opening's front edge and at the shown height its face is above the rim.
    static constexpr float kPictureDrop = -0.1F;

    static void Register();
};
