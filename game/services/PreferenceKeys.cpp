/*
 * Answers which type a preference key's value has by searching a constant table from front to
 * back; a key outside the table has no type.
 */
#include "game/services/PreferenceKeys.h"

#include <array>
#include <utility>

std::optional<PreferenceKeys::eType> PreferenceKeys::TypeOf(std::string_view key) {
    // The size is written out, so a new key needs its row and a count one higher. One row too many
    // does not compile.
    static constexpr std::array<std::pair<std::string_view, eType>, 27> kTypes = {{
        {kThemeSelected, eType::STRING},
        {kLevelSelected, eType::INT},
        {kPlayerMovesLastLevel, eType::INT},
        {"ScrollRectPosClassic", eType::FLOAT},
        {"ScrollRectPosEnemies", eType::FLOAT},
        {"ScrollRectPosTraps", eType::FLOAT},
        {kBackToMenu, eType::INT},
        {kAirHockeyBoard, eType::INT},
        {kLastScene, eType::STRING},
        {kLastSceneMinigames, eType::STRING},
        {kMoreAppsShuffle, eType::INT},
        {kDateInitialized, eType::STRING},
        {kSettingsMusic, eType::INT},
        {kSettingsEffects, eType::INT},
        {kSettingsFullscreen, eType::INT},
        {kSettingsMusicVolume, eType::INT},
        {kSettingsEffectsVolume, eType::INT},
        {kSettingsAskBeforeQuit, eType::INT},
        {kSettingsCalmMotion, eType::INT},
        {kWindowWidth, eType::INT},
        {kWindowHeight, eType::INT},
        {kSettingsLanguage, eType::STRING},
        {kSettingsPlayLimit, eType::INT},
        {kPlayLimitDay, eType::INT},
        {kPlayLimitUsedSeconds, eType::INT},
        {kPlayLimitExtraSeconds, eType::INT},
        {kPlayLimitLifted, eType::INT},
    }};
    // Whole names are compared, case included: "ScrollRectPosTraps" gives FLOAT, while the bare
    // prefix "ScrollRectPos" matches no row.
    for (const auto& [name, type] : kTypes) {
        if (name == key) return type;
    }
    return std::nullopt;
}
