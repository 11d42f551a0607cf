#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string RandomTheme() {
    static const char* const themes[] = {"Classic", "Enemies", "Traps", "", "Cl\u00e1ssico", "x"};
    if (Random::Range(0, 10) > 0) return themes[Random::Range(0, 3)];
    if (Random::Range(0, 2) == 0) return themes[Random::Range(3, 6)];
    // Long names take multi-byte length prefixes.
    return std::string(static_cast<std::size_t>(Random::Range(100, 400)), 'n');
}

LevelTable RandomTable(int maxValue) {
    LevelTable table;
    const int changes = Random::Range(0, 60);
    for (int change = 0; change < changes; ++change) {
        table.FindOrAdd(RandomTheme())[static_cast<std::size_t>(Random::Range(0, 30))] =
            Random::Range(0, maxValue + 1);
    }
    if (Random::Range(0, 4) == 0) {
        // Bookkeeping as a platform file may carry it.
        std::vector<LevelTable::Entry> entries = table.Entries();
        table = LevelTable::Restored(Random::Range(-5, 1000), Random::Range(1, 200), std::move(entries));
    }
    return table;
}

TEST(SerializerRoundTrip, ManyRandomProgressStatesSurviveSaveAndLoad) {
    const Engine engine;
    const TempFolder folder;
    Random::Seed(90210);
    for (int round = 0; round < 300; ++round) {
        SavedProgress saved(RandomTable(1), RandomTable(3));
        // As the game saves them, and as a load repairs them: a level with stars is completed.
        for (const LevelTable::Entry& stars : saved.starsLevels.Entries()) {
            for (std::size_t level = 0; level < stars.levels.size(); ++level) {
                if (stars.levels.at(level) > 0) saved.unlockedLevels.FindOrAdd(stars.theme).at(level) = 1;
            }
        }
        ASSERT_TRUE(Serializer::Save(folder / "UserData.dat", saved));
        // The round trip of one file: the copy kept from the round before would raise it.
        std::filesystem::remove(Serializer::PreviousPath(folder / "UserData.dat"));
        const std::optional<SavedProgress> loaded = Serializer::Load(folder / "UserData.dat");
        ASSERT_TRUE(loaded.has_value()) << round;
        ASSERT_EQ(*loaded, saved) << round;
    }
}
}  // namespace
