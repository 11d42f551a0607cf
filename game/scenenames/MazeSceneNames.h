#pragma once

#include <string_view>

// The names of the maze scenes, apart from their builders so that the panels and the level
// select can name them without reaching into what builds them.
namespace MazeSceneNames {
inline constexpr std::string_view kGameplay = "Gameplay";
inline constexpr std::string_view kGameplayRPS = "GameplayRPS";
}  // namespace MazeSceneNames
