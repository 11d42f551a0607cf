#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <optional>
#include <string_view>

class LevelData;

// The level templates "Mazes/" + theme + "-R/" + n, built from the shipped level files: a
// root with the MazeHolder, one cell per grid square, wall bars between unconnected cells
// and around the maze, and the goal.
namespace MazeLevelTemplate {
// Adds a level's enemies and traps under its root: the hazards' own code.
using HazardBuilder =
    std::function<void(GameObject& mazeRoot, const LevelData& level, std::string_view theme)>;

// Every level template built from now on adds its hazards with `hazards`.
void Register(HazardBuilder hazards);
// The template of a path below "Mazes/" ("Classic-R/7"); nothing for an unknown theme, a
// malformed number or a level file that cannot be loaded.
std::optional<Template> ForPath(std::string_view rest, const HazardBuilder& hazards);
// Builds the level's tree under parent, with the hazards when a builder is given.
GameObject& Build(const LevelData& level, std::string_view theme, GameObject* parent,
                  const HazardBuilder& hazards = {});
}  // namespace MazeLevelTemplate
