#pragma once

#include "engine/core/ClassWide.h"
#include "game/services/save/SavedProgress.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

// The maze progress of the run: the one record the whole program shares, reached through
// Instance(), saved after every change and read again as the menus open. Level numbers are
// 0-based indices.
class UserData final : public SavedProgress {
public:
    // Made empty on first use, which the log records ("UserData Instance created").
    static UserData& Instance();

    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // Marks the level completed and saves.
    void UnlockLevel(std::string_view themeName, int levelNumber);
    // Saves only when the stars beat the best so far.
    void SetStarsForLevel(std::string_view themeName, int levelNumber, int starNumber);
    // A won level: the completed mark and the stars (when they beat the best so far) in one
    // save, so that no file holds the stars without the mark.
    void CompleteLevel(std::string_view themeName, int levelNumber, int starNumber);

    // A save that fails (a full disk, a read-only folder) is tried again at each scene
    // change until one succeeds, so progress won meanwhile is kept once the disk takes it.
    void SaveConfiguration();
    // Saves again when the last save failed; called as each scene loads.
    void RetryFailedSave();
    // Replaces the progress with the saved one; keeps it when there is none to read, and
    // when it holds progress that could not be saved yet.
    void LoadConfiguration();
    // A grown-up's deliberate fresh start: every level back to none, saved, with a reset mark
    // beside the save so that no copy of the game still holding the old progress brings it
    // back at its next save.
    void ClearProgress();

    static std::filesystem::path SavePath();
    // Held by every save, so that two copies of the game never save at once.
    static std::filesystem::path SaveLockPath();
    // Counts the resets; a copy whose count is behind has progress from before one.
    static std::filesystem::path ResetMarkPath();

private:
    UserData() = default;

    bool lastSaveFailed = false;
    // The progress as last read from or written to the file, and the reset mark then.
    SavedProgress synced;
    std::uint64_t knownResetMark = 0;

    static ClassWide<std::unique_ptr<UserData>> instance;
};
