#include "game/services/save/UserData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/save/Serializer.h"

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

void UserData::SaveConfiguration() { lastSaveFailed = !Serializer::Save(SavePath(), *this); }

void UserData::RetryFailedSave() {
    if (lastSaveFailed) SaveConfiguration();
}

void UserData::LoadConfiguration() {
    // Reading the file over progress it does not hold yet would lose that progress.
    RetryFailedSave();
    if (lastSaveFailed) return;
    std::optional<SavedProgress> loaded = Serializer::Load(SavePath());
    if (loaded) static_cast<SavedProgress&>(*this) = std::move(*loaded);
}

std::filesystem::path UserData::SavePath() { return Platform::DataFolder() / "UserData.dat"; }
