#pragma once

#include <string_view>

// The names of the menu scenes. The scenes below the menus lead back to them by these names,
// so they stand apart from the scene builders.
namespace MenuSceneNames {
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kLevelSelect = "LevelSelect";
inline constexpr std::string_view kMinigamesPage = "MinigamesPage";
inline constexpr std::string_view kParentsPage = "ParentsPage";
// Behind the gate on the parents page: how the child is getting on.
inline constexpr std::string_view kProgressPage = "ProgressPage";
// Shown in place of any other scene once the day's play time is used, until the gate opens it.
inline constexpr std::string_view kRestScreen = "RestScreen";
inline constexpr std::string_view kMoreApps = "MoreApps";
// The same page in the Amazon build, with that store's links.
inline constexpr std::string_view kMoreAppsAmazon = "MoreAppsAmazon";
}  // namespace MenuSceneNames
