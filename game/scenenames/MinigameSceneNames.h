#pragma once

#include <string_view>

// The names of the six minigame scenes, shared by the minigames page, the frame's replay and
// each minigame's scene builder.
namespace MinigameSceneNames {
inline constexpr std::string_view kRacing = "Game1RacingScene";
inline constexpr std::string_view kMagician = "Game2MagicianScene";
inline constexpr std::string_view kPlanets = "Game3PlanetsScene";
inline constexpr std::string_view kJump = "Game4JumpScene";
inline constexpr std::string_view kTicTacToe = "Game5TicTacToeScene";
inline constexpr std::string_view kAirHockey = "Game6AirHockeyScene";
}  // namespace MinigameSceneNames
