/*
 * Answers questions about saved progress by finding the theme's levels in one of the two tables,
 * with 0 standing for anything not found.
 */
#include "game/services/save/SavedProgress.h"

#include "engine/core/Log.h"

#include <string>

bool IsLevelNumber(int levelNumber, const char* operation) {
    // Callers pass 0-29; anything else would reach outside the level arrays.
    if (levelNumber >= 0 && levelNumber < LevelTable::LevelCount) return true;
    Log::Error(std::string("UserData.") + operation + ": no level " + std::to_string(levelNumber));
    return false;
}

int SavedProgress::GetLevelStatus(std::string_view themeName, int levelNumber) const {
    const LevelTable::Levels* levels = unlockedLevels.Find(themeName);
    // The theme is tested first, so an unknown one gives 0 without a log line, while a bad number
    // in a known theme is logged.
    if (levels == nullptr || !IsLevelNumber(levelNumber, "GetLevelStatus")) return 0;
    return (*levels)[levelNumber];
}

int SavedProgress::GetLevelStars(std::string_view themeName, int levelNumber) const {
    const LevelTable::Levels* levels = starsLevels.Find(themeName);
    if (levels == nullptr || !IsLevelNumber(levelNumber, "GetLevelStars")) return 0;
    return (*levels)[levelNumber];
}

int SavedProgress::GetNextAvailableLevel(std::string_view themeName) const {
    const LevelTable::Levels* levels = unlockedLevels.Find(themeName);
    if (levels == nullptr) return 0;
    // Searching from the top ignores gaps: with only indices 0 and 4 completed the result is 5.
    // With the last level completed it is LevelCount, which is no valid index.
    for (int index = LevelTable::LevelCount - 1; index >= 0; --index) {
        if ((*levels)[index] == 1) return index + 1;
    }
    return 0;
}
