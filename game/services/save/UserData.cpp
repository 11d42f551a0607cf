#include "game/services/save/UserData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/save/Serializer.h"

#include <string>

ClassWide<std::unique_ptr<UserData>> UserData::instance;
ClassWide<bool> UserData::lastSaveFailed;

namespace {
// Callers pass 0-29; anything else would reach outside the level arrays.
bool IsLevel(int levelNumber, const char* operation) {
    if (levelNumber >= 0 && levelNumber < LevelTable::LevelCount) return true;
    Log::Error(std::string("UserData.") + operation + ": no level " + std::to_string(levelNumber));
    return false;
}
}  // namespace

UserData::UserData() {
    if (instance.Get()) return;
    instance = std::make_unique<UserData>(*this);
    Log::Info("UserData Instance created");
}

UserData::UserData(LevelTable unlocked, LevelTable stars)
    : unlockedLevels(std::move(unlocked)), starsLevels(std::move(stars)) {}

void UserData::UnlockLevel(std::string_view themeName, int levelNumber) {
    if (!IsLevel(levelNumber, "UnlockLevel")) return;
    Current().unlockedLevels.FindOrAdd(themeName)[levelNumber] = 1;
    SaveConfiguration();
}

void UserData::SetStarsForLevel(std::string_view themeName, int levelNumber, int starNumber) {
    if (!IsLevel(levelNumber, "SetStarsForLevel")) return;
    std::int32_t& stars = Current().starsLevels.FindOrAdd(themeName)[levelNumber];
    if (starNumber <= stars) return;
    stars = starNumber;
    SaveConfiguration();
}

int UserData::GetLevelStatus(std::string_view themeName, int levelNumber) const {
    const LevelTable::Levels* levels = Current().unlockedLevels.Find(themeName);
    if (levels == nullptr || !IsLevel(levelNumber, "GetLevelStatus")) return 0;
    return (*levels)[levelNumber];
}

int UserData::GetLevelStars(std::string_view themeName, int levelNumber) const {
    const LevelTable::Levels* levels = Current().starsLevels.Find(themeName);
    if (levels == nullptr || !IsLevel(levelNumber, "GetLevelStars")) return 0;
    return (*levels)[levelNumber];
}

int UserData::GetNextAvailableLevel(std::string_view themeName) const {
    const LevelTable::Levels* levels = Current().unlockedLevels.Find(themeName);
    if (levels == nullptr) return 0;
    for (int index = LevelTable::LevelCount - 1; index >= 0; --index) {
        if ((*levels)[index] == 1) return index + 1;
    }
    return 0;
}

void UserData::SaveConfiguration() const { lastSaveFailed = !Serializer::Save(SavePath(), Current()); }

void UserData::RetryFailedSave() {
    if (lastSaveFailed && instance.Get()) instance.Get()->SaveConfiguration();
}

void UserData::LoadConfiguration() const {
    // Reading the file over progress it does not hold yet would lose that progress.
    RetryFailedSave();
    if (lastSaveFailed) return;
    std::optional<UserData> loaded = Serializer::Load(SavePath());
    if (loaded) Current() = std::move(*loaded);
}

std::filesystem::path UserData::SavePath() { return Platform::DataFolder() / "UserData.dat"; }

UserData* UserData::Instance() { return instance.Get().get(); }

void UserData::ResetForTests() { instance.Get().reset(); }

UserData& UserData::Current() {
    // Only a test reset can leave a record without an instance; it then starts a fresh one.
    if (!instance.Get()) instance = std::make_unique<UserData>(LevelTable(), LevelTable());
    return *instance.Get();
}
