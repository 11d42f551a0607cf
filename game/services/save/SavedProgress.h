#pragma once

#include "game/services/save/LevelTable.h"

#include <string_view>

// The maze progress as the save file holds it: per theme, which of its 30 levels are
// completed and the best stars of each. The game's one live copy is UserData::Instance();
// a SavedProgress on its own is what a save file was read into or is written from. Level
// numbers are 0-based indices.
struct SavedProgress {
    // 1 when completed, else 0.
    int GetLevelStatus(std::string_view themeName, int levelNumber) const;
    int GetLevelStars(std::string_view themeName, int levelNumber) const;
    // One past the highest completed level, 0 when none is.
    int GetNextAvailableLevel(std::string_view themeName) const;

    bool operator==(const SavedProgress&) const = default;

    LevelTable unlockedLevels;
    LevelTable starsLevels;
};

// False, with a log line naming the operation, for a level number outside a theme.
bool IsLevelNumber(int levelNumber, const char* operation);
