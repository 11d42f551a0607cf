/*
 * Loads golden files through Serializer::Load and compares the result with progress built in code.
 * Each file is first copied to a temporary folder, because a refused load moves the file it was
 * given. Beyond the plain cases, the tests cover files with nulls, arrays of other lengths, values
 * out of range, another class and older assembly versions. Where the loader repairs something, the
 * log is checked as well as the values, so a silent repair fails too.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
// Builds a full set of levels from pairs of index and value; levels not named stay 0. The pairs
// {0, 3} and {2, 2} give 3, 0, 2 and zeros after that. Indexes count from 0 and are not checked,
// so they must lie within the array.
LevelTable::Levels LevelsWith(const std::vector<std::pair<int, int>>& values) {
    LevelTable::Levels levels{};
    for (const auto& [index, value] : values) levels[static_cast<std::size_t>(index)] = value;
    return levels;
}

SavedProgress ManyKeys() {
    std::vector<LevelTable::Entry> unlocked;
    std::vector<LevelTable::Entry> stars;
    for (int i = 0; i < 9; ++i) {
        const std::string theme = "Theme" + std::to_string(i);
        // Theme4 is left out here but has stars below, so the two maps hold different sets of
        // themes.
        if (i != 4) unlocked.push_back({theme, LevelsWith({{i, 1}})});
        // Theme2 is present with no stars at all. The others have one level each, with 1 + i % 3
        // stars: Theme0 gets 1, Theme4 gets 2 and Theme8 gets 3.
        stars.push_back({theme, i == 2 ? LevelTable::Levels{} : LevelsWith({{i, 1 + i % 3}})});
    }
    // Restored takes the bookkeeping numbers as given, here 10 and 17, since they come from the
    // file and cannot be worked out from the entries alone.
    return SavedProgress(LevelTable::Restored(10, 17, unlocked), LevelTable::Restored(10, 17, stars));
}

struct GoldenContent {
    const char* file;
    std::function<SavedProgress()> expected;
};

class SerializerGolden : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override { Log::Clear(); }
    TempFolder folder;
};

TEST_F(SerializerGolden, PlatformFilesLoadWithTheirContentAndBookkeeping) {
    const GoldenContent cases[] = {
        {"empty.dat", ProgressStates::Blank},
        {"one-theme.dat", ProgressStates::OneTheme},
        {"three-themes.dat", ProgressStates::ThreeThemes},
        {"created-not-raised.dat", ProgressStates::CreatedNotRaised},
        {"unicode-key.dat", ProgressStates::UnicodeKey},
        // Theme4 has stars on level 5 and no completed levels: a load takes it as completed.
        {"many-keys.dat",
         [] {
             SavedProgress data = ManyKeys();
             // Level 5 has index 4. The theme is added after the others, as the load does when it
             // finds stars without a completed level.
             data.unlockedLevels.FindOrAdd("Theme4")[4] = 1;
             return data;
         }},
        {"removed-all.dat",
         [] { return SavedProgress(LevelTable::Restored(2, 3, {}), LevelTable::Restored(2, 3, {})); }},
    };
    for (const GoldenContent& golden : cases) {
        SCOPED_TRACE(golden.file);
        const std::optional<SavedProgress> loaded = Serializer::Load(CopyGolden(folder, golden.file));
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, golden.expected());
    }
    // The log is not cleared between the files, so this one check covers them all.
    EXPECT_FALSE(Log::Contains("Cannot load"));
}

TEST_F(SerializerGolden, OneThemeReadsItsLevelsAndStars) {
    const std::optional<SavedProgress> loaded = Serializer::Load(CopyGolden(folder, "one-theme.dat"));
    ASSERT_TRUE(loaded.has_value());
    const LevelTable::Levels* unlocked = loaded->unlockedLevels.Find("Classic");
    const LevelTable::Levels* stars = loaded->starsLevels.Find("Classic");
    ASSERT_NE(unlocked, nullptr);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(*unlocked, LevelsWith({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(*stars, LevelsWith({{0, 3}, {1, 2}, {2, 1}, {3, 3}, {4, 3}}));
    // Looking up a theme that is not there gives null and not an empty set of levels.
    EXPECT_EQ(loaded->unlockedLevels.Find("Enemies"), nullptr);
}

TEST_F(SerializerGolden, NullMapsAndArraysReadAsEmptyAndZeros) {
    const std::optional<SavedProgress> loaded = Serializer::Load(CopyGolden(folder, "null-fields.dat"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->unlockedLevels, LevelTable());
    // The key of a null array is kept, with 30 zeros as its levels, whereas a null map reads like
    // a new table.
    EXPECT_EQ(loaded->starsLevels, LevelTable::Restored(1, 3, {{"Classic", {}}}));
    EXPECT_TRUE(Log::Contains("unlockedLevels is null"));
    EXPECT_TRUE(Log::Contains("starsLevels[\"Classic\"] is null"));
}

TEST_F(SerializerGolden, ArraysOfOtherLengthsAndValuesOutOfRangeAreFitted) {
    const std::optional<SavedProgress> loaded = Serializer::Load(CopyGolden(folder, "out-of-range.dat"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded->unlockedLevels.Find("Classic"),
              LevelsWith({{0, 1}, {1, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}));
    EXPECT_EQ(*loaded->starsLevels.Find("Traps"), LevelsWith({{0, 3}, {2, 2}}));
    // The 12 stored entries are filled up with 18 zeros, while the 40 of Traps below lose their
    // last 10.
    EXPECT_TRUE(Log::Contains("unlockedLevels[\"Classic\"] has 12 entries; fitted to 30"));
    EXPECT_TRUE(Log::Contains("unlockedLevels[\"Classic\"] has values outside 0..1; clamped"));
    EXPECT_TRUE(Log::Contains("starsLevels[\"Traps\"] has 40 entries; fitted to 30"));
    EXPECT_TRUE(Log::Contains("starsLevels[\"Traps\"] has values outside 0..3; clamped"));
}

TEST_F(SerializerGolden, AnotherClassIsNotLoaded) {
    const std::filesystem::path file = CopyGolden(folder, "other-class.dat");
    EXPECT_FALSE(Serializer::Load(file).has_value());
    EXPECT_TRUE(Log::Contains("the file holds a OtherData, not a UserData"));
}

TEST_F(SerializerGolden, FilesOfTheOlderRuntimeProfileLoadToo) {
    std::string bytes = ReadFileBytes(GoldenFile("one-theme.dat"));
    // The search can resume at the same place because the replacement no longer contains the text
    // searched for.
    for (std::size_t at = bytes.find("Version=4.0.0.0"); at != std::string::npos;
         at = bytes.find("Version=4.0.0.0", at)) {
        // Both texts have 15 characters, so the length stored in front of each type name still
        // holds.
        bytes.replace(at, 15, "Version=2.0.0.0");
    }
    WriteFileBytes(folder / "UserData.dat", bytes);
    const std::optional<SavedProgress> loaded = Serializer::Load(folder / "UserData.dat");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, ProgressStates::OneTheme());
}
}  // namespace
