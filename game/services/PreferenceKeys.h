#pragma once

#include <optional>
#include <string_view>

// Every preference key the game uses, with its type.
namespace PreferenceKeys {
inline constexpr std::string_view kThemeSelected = "ThemeSelected";
inline constexpr std::string_view kLevelSelected = "LevelSelected";
inline constexpr std::string_view kPlayerMovesLastLevel = "PlayerMovesLastLevel";
inline constexpr std::string_view kScrollRectPosPrefix = "ScrollRectPos";
inline constexpr std::string_view kBackToMenu = "BackToMenu";
inline constexpr std::string_view kAirHockeyBoard = "AirHockeyBoard";
inline constexpr std::string_view kLastScene = "LastScene";
inline constexpr std::string_view kLastSceneMinigames = "LastSceneMinigames";
inline constexpr std::string_view kMoreAppsShuffle = "MoreAppsShuffle";
inline constexpr std::string_view kDateInitialized = "DateInitialized";
// The grown-up's settings (1 on, 0 off) and the window's last size in window units.
inline constexpr std::string_view kSettingsMusic = "SettingsMusic";
inline constexpr std::string_view kSettingsEffects = "SettingsEffects";
inline constexpr std::string_view kSettingsFullscreen = "SettingsFullscreen";
// Volumes in percent (0 to 100) beside the switches above, which silence without losing them.
inline constexpr std::string_view kSettingsMusicVolume = "SettingsMusicVolume";
inline constexpr std::string_view kSettingsEffectsVolume = "SettingsEffectsVolume";
inline constexpr std::string_view kSettingsAskBeforeQuit = "SettingsAskBeforeQuit";
inline constexpr std::string_view kSettingsCalmMotion = "SettingsCalmMotion";
inline constexpr std::string_view kWindowWidth = "WindowWidth";
inline constexpr std::string_view kWindowHeight = "WindowHeight";
// The language a grown-up chose, by its code ("de", "pt_BR"); the system's when absent.
inline constexpr std::string_view kSettingsLanguage = "SettingsLanguage";
// The daily play-time limit in minutes (0 off), and the day it counts: the day the counts
// belong to (PlayClock's day number), the seconds played on it, the minutes a grown-up added
// on top, and 1 when a grown-up lifted the limit for that day.
inline constexpr std::string_view kSettingsPlayLimit = "SettingsPlayLimit";
inline constexpr std::string_view kPlayLimitDay = "PlayLimitDay";
inline constexpr std::string_view kPlayLimitUsedSeconds = "PlayLimitUsedSeconds";
inline constexpr std::string_view kPlayLimitExtraSeconds = "PlayLimitExtraSeconds";
inline constexpr std::string_view kPlayLimitLifted = "PlayLimitLifted";

enum class eType { INT, FLOAT, STRING };

// The type of a key the game knows; nothing for other keys.
std::optional<eType> TypeOf(std::string_view key);
}  // namespace PreferenceKeys
