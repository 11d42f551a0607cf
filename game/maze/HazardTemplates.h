#pragma once

#include "game/mazerules/LevelData.h"

#include <string_view>

class GameObject;

// The hazards of a maze level with their art, animations and colliders: bat enemies and
// volcanoes with their smoke and projectile; the level templates are registered with
// AddHazards.
namespace HazardTemplates {
// Adds the level's enemies and traps under its root, on their cells.
void AddHazards(GameObject& mazeRoot, const LevelData& level, std::string_view theme);
GameObject& BuildEnemy(const EnemyData& enemy, GameObject* parent);
GameObject& BuildTrap(const TrapData& trap, GameObject* parent);
}  // namespace HazardTemplates
