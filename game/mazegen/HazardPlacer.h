#pragma once

#include "game/mazerules/LevelData.h"

#include <string_view>

// How many hazards a level gets and how fierce they are.
struct HazardPlan final {
    int enemyCount = 0;
    float enemySpeed = 1.0F;
    float thinkingDelay = 0.5F;
    int trapCount = 0;
    float bulletSpeed = 0.0F;
    float bulletDelay = 5.0F;
    VolcanoType volcanoType = VolcanoType::slow;
};

// Puts enemies and traps into a carved level so that they make it harder but never unfair:
// an enemy starts only where it cannot cut in ahead of a young player who swipes the best route
// without a wrong turn, so it punishes detours and long waits but never traps the pig at the
// start; projectiles fly across corridors (over walls), never over a cell where the pig stops,
// nor over the start or the goal.
class HazardPlacer final {
public:
    // The hazards of level `number` (1 to 30) of the theme, growing with the number: enemies
    // and slow projectiles for "Enemies", more and faster traps for "Traps", none otherwise.
    static HazardPlan PlanFor(std::string_view theme, int number);

    // Places the planned hazards, drawing from the shared Random; false (level unchanged)
    // when the maze has too few fair places for them. bestSwipes sets how long traps last.
    static bool Place(LevelData& level, const HazardPlan& plan, int bestSwipes);

    // Seconds by which the pig of a player who takes two seconds over each swipe of the best
    // route has left each cell of it before `enemy` could touch it there, at the least; below 0
    // when the enemy could get in its way. Place puts enemies only where this is 0 or more.
    static float HeadStart(const LevelData& level, const EnemyData& enemy);

    // Seconds a trap lasts: long enough to still be firing when a slow player gets there.
    static float TrapLifetime(int bestSwipes);
};
