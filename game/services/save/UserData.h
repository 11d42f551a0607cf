#pragma once

#include "engine/core/ClassWide.h"
#include "game/services/save/SavedProgress.h"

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

    // A save that fails (a full disk, a read-only folder) is tried again at each scene
    // change until one succeeds, so progress won meanwhile is kept once the disk takes it.
    void SaveConfiguration();
    // Saves again when the last save failed; called as each scene loads.
    void RetryFailedSave();
    // Replaces the progress with the saved one; keeps it when there is none to read, and
    // when it holds progress that could not be saved yet.
    void LoadConfiguration();

    static std::filesystem::path SavePath();

private:
    UserData() = default;

    bool lastSaveFailed = false;

    static ClassWide<std::unique_ptr<UserData>> instance;
};
