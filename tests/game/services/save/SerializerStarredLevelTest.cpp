// Earlier builds saved a level's stars and then its completed mark, so the previous copy
// they kept beside the save can hold stars without the mark. A load that finds stars for a level
// whose mark is 0 takes the level as completed and says so in the log.
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
struct Files {
    const char* what;
    std::optional<SavedProgress> current;
    std::optional<SavedProgress> previous;
};

SavedProgress StarsOnly(const char* theme, int level, int stars) {
    SavedProgress data = ProgressStates::OneTheme();
    data.starsLevels.FindOrAdd(theme)[level] = stars;
    return data;
}

SavedProgress MarkedZero(const char* theme, int level) {
    SavedProgress data = ProgressStates::OneTheme();
    data.unlockedLevels.FindOrAdd(theme)[level] = 0;
    return data;
}
}  // namespace

TEST(SerializerStarredLevel, ALevelWithStarsIsLoadedAsCompletedAndTheRepairLogged) {
    const Engine engine;
    Log::SetEcho(false);
    const std::vector<Files> cases = {
        {"stars without the mark in the file", StarsOnly("Classic", 7, 2), std::nullopt},
        {"stars in a theme with no completed levels", StarsOnly("Traps", 0, 1), std::nullopt},
        {"only the previous copy, stars without the mark", std::nullopt, StarsOnly("Classic", 7, 3)},
        // The previous copy from the first of an earlier level end's two saves; the file's own mark
        // damaged to 0 in an otherwise well-formed file.
        {"the mark damaged to 0 beside a previous copy with the stars alone", MarkedZero("Classic", 4),
         MarkedZero("Classic", 4)},
    };
    for (const Files& files : cases) {
        SCOPED_TRACE(files.what);
        Log::Clear();
        TempFolder folder;
        const std::filesystem::path file = folder / "UserData.dat";
        if (files.current) {
            ASSERT_TRUE(AtomicFile::Write(file, NrbfWriter::Write(*files.current)));
        }
        if (files.previous) {
            ASSERT_TRUE(
                AtomicFile::Write(Serializer::PreviousPath(file), NrbfWriter::Write(*files.previous)));
        }
        const std::optional<SavedProgress> loaded = Serializer::Load(file);
        ASSERT_TRUE(loaded);
        for (const LevelTable::Entry& stars : loaded->starsLevels.Entries()) {
            for (int level = 0; level < LevelTable::LevelCount; ++level) {
                if (stars.levels.at(static_cast<std::size_t>(level)) == 0) continue;
                const LevelTable::Levels* unlocked = loaded->unlockedLevels.Find(stars.theme);
                ASSERT_NE(unlocked, nullptr) << stars.theme;
                EXPECT_EQ(unlocked->at(static_cast<std::size_t>(level)), 1)
                    << stars.theme << " " << level + 1;
            }
        }
        EXPECT_TRUE(Log::Contains("has stars but no completed mark; it is taken as completed"));
    }
    Log::Clear();
    TempFolder folder;
    ASSERT_TRUE(Serializer::Save(folder / "UserData.dat", ProgressStates::ThreeThemes()));
    EXPECT_EQ(Serializer::Load(folder / "UserData.dat"), ProgressStates::ThreeThemes());
    EXPECT_FALSE(Log::Contains("taken as completed")) << "a sound file needs no repair";
}
