#include "game/services/save/UserData.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/FileLock.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/Platform.h"
#include "game/services/save/Serializer.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {
std::uint64_t ReadResetMark() {
    const SafeFile::Contents contents = SafeFile::ReadOwn(UserData::ResetMarkPath(), 32);
    std::uint64_t mark = 0;
    if (contents.Ok()) {
        const char* end = contents.bytes.data() + contents.bytes.size();
        if (std::from_chars(contents.bytes.data(), end, mark).ec != std::errc()) mark = 0;
    }
    return mark;
}

// Raises `into` where `now` grew beyond `before`: the progress won since `before` was read.
void RaiseWhereGrown(LevelTable& into, const LevelTable& now, const LevelTable& before) {
    for (const LevelTable::Entry& entry : now.Entries()) {
        const LevelTable::Levels* earlier = before.Find(entry.theme);
        for (int level = 0; level < LevelTable::LevelCount; ++level) {
            const std::int32_t was = earlier != nullptr ? (*earlier)[level] : 0;
            if (entry.levels[level] <= was) continue;
            std::int32_t& kept = into.FindOrAdd(entry.theme)[level];
            kept = std::max(kept, entry.levels[level]);
        }
    }
}
}  // namespace

ClassWide<std::unique_ptr<UserData>> UserData::instance;

UserData& UserData::Instance() {
    if (!instance.Get()) {
        instance = std::unique_ptr<UserData>(new UserData());
        Log::Info("UserData Instance created");
    }
    return *instance.Get();
}

void UserData::UnlockLevel(std::string_view themeName, int levelNumber) {
    if (!IsLevelNumber(levelNumber, "UnlockLevel")) return;
    unlockedLevels.FindOrAdd(themeName)[levelNumber] = 1;
    SaveConfiguration();
}

void UserData::SetStarsForLevel(std::string_view themeName, int levelNumber, int starNumber) {
    if (!IsLevelNumber(levelNumber, "SetStarsForLevel")) return;
    std::int32_t& stars = starsLevels.FindOrAdd(themeName)[levelNumber];
    if (starNumber <= stars) return;
    stars = starNumber;
    SaveConfiguration();
}

void UserData::CompleteLevel(std::string_view themeName, int levelNumber, int starNumber) {
    if (!IsLevelNumber(levelNumber, "CompleteLevel")) return;
    unlockedLevels.FindOrAdd(themeName)[levelNumber] = 1;
    std::int32_t& stars = starsLevels.FindOrAdd(themeName)[levelNumber];
    stars = std::max(stars, starNumber);
    SaveConfiguration();
}

void UserData::SaveConfiguration() {
    // Another copy of the game on the same folder may have saved since this one read the file:
    // what it won is merged in, each entry the greater of the two, as loading merges the
    // previous copy. After a reset that this copy has not seen, only what it won since its
    // last read or save survives the reset.
    const FileLock lock = FileLock::Take(SaveLockPath());
    SavedProgress merged = Serializer::Load(SavePath()).value_or(SavedProgress{});
    const std::uint64_t mark = ReadResetMark();
    if (mark == knownResetMark) {
        merged.unlockedLevels.RaiseTo(unlockedLevels);
        merged.starsLevels.RaiseTo(starsLevels);
    } else {
        Log::Info("Progress was cleared by another copy of the game; keeping only what was won since");
        RaiseWhereGrown(merged.unlockedLevels, unlockedLevels, synced.unlockedLevels);
        RaiseWhereGrown(merged.starsLevels, starsLevels, synced.starsLevels);
        knownResetMark = mark;
    }
    lastSaveFailed = !Serializer::Save(SavePath(), merged);
    static_cast<SavedProgress&>(*this) = merged;
    synced = merged;
}

void UserData::ClearProgress() {
    const FileLock lock = FileLock::Take(SaveLockPath());
    knownResetMark = ReadResetMark() + 1;
    if (!AtomicFile::Write(ResetMarkPath(), std::to_string(knownResetMark))) {
        Log::Error("Cannot write the reset mark " + ResetMarkPath().string());
    }
    static_cast<SavedProgress&>(*this) = SavedProgress{};
    synced = SavedProgress{};
    lastSaveFailed = !Serializer::SaveWithoutPrevious(SavePath(), *this);
    Log::Info("Progress cleared");
}

void UserData::RetryFailedSave() {
    if (lastSaveFailed) SaveConfiguration();
}

void UserData::LoadConfiguration() {
    // Reading the file over progress it does not hold yet would lose that progress.
    RetryFailedSave();
    if (lastSaveFailed) return;
    knownResetMark = ReadResetMark();
    std::optional<SavedProgress> loaded = Serializer::Load(SavePath());
    if (loaded) static_cast<SavedProgress&>(*this) = std::move(*loaded);
    synced = *this;
}

std::filesystem::path UserData::SavePath() { return Platform::DataFolder() / "UserData.dat"; }

std::filesystem::path UserData::SaveLockPath() { return Platform::DataFolder() / "UserData.dat.lock"; }

std::filesystem::path UserData::ResetMarkPath() { return Platform::DataFolder() / "UserData.dat.reset"; }
