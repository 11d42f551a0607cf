#pragma once

#include "engine/core/ClassWide.h"
#include "game/services/save/LevelTable.h"

#include <filesystem>
#include <memory>
#include <string_view>

// The maze progress: per theme, which of its 30 levels are completed and the best stars of
// each. The whole program shares one record, the instance; every operation acts on it,
// whatever record it is called on. Level numbers are 0-based indices.
class UserData final {
public:
    // The first record made becomes the instance; later ones do not.
    UserData();
    // A record rebuilt from a save file; it does not become the instance.
    UserData(LevelTable unlocked, LevelTable stars);
    UserData(const UserData&) = default;
    UserData& operator=(const UserData&) = default;
    UserData(UserData&&) = default;
    UserData& operator=(UserData&&) = default;

    // Marks the level completed and saves.
    void UnlockLevel(std::string_view themeName, int levelNumber);
    // Saves only when the stars beat the best so far.
    void SetStarsForLevel(std::string_view themeName, int levelNumber, int starNumber);
    // 1 when completed, else 0.
    int GetLevelStatus(std::string_view themeName, int levelNumber) const;
    int GetLevelStars(std::string_view themeName, int levelNumber) const;
    // One past the highest completed level, 0 when none is.
    int GetNextAvailableLevel(std::string_view themeName) const;

    // A save that fails (a full disk, a read-only folder) is tried again at each scene
    // change until one succeeds, so progress won meanwhile is kept once the disk takes it.
    void SaveConfiguration() const;
    // Saves again when the last save failed; called as each scene loads.
    static void RetryFailedSave();
    // Replaces the instance with the saved record; keeps it when there is none to read, and
    // when it holds progress that could not be saved yet.
    void LoadConfiguration() const;

    static std::filesystem::path SavePath();
    // Null until the first record is made.
    static UserData* Instance();
    // Tests start without an instance.
    static void ResetForTests();

    bool operator==(const UserData& other) const {
        return unlockedLevels == other.unlockedLevels && starsLevels == other.starsLevels;
    }

    LevelTable unlockedLevels;
    LevelTable starsLevels;

private:
    static UserData& Current();

    static ClassWide<std::unique_ptr<UserData>> instance;
    static ClassWide<bool> lastSaveFailed;
};
