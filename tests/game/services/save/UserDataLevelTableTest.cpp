/*
 * Pins down how LevelTable imitates the bookkeeping of the platform's dictionary: bucket count,
 * modification count and entry order. Tables are either grown through FindOrAdd or rebuilt through
 * Restored from stored counts and entries, and both ways must end with the numbers the platform
 * would have. Those numbers are written into the save, so a wrong one would change its bytes.
 */
#include "game/services/save/LevelTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {
// Gives distinct names, Theme0 upwards, each with an array of zeros.
std::vector<LevelTable::Entry> Themes(int count) {
    std::vector<LevelTable::Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) entries.push_back({"Theme" + std::to_string(i), {}});
    return entries;
}

TEST(UserDataLevelTable, BucketsGrowWithEntriesAsThePlatformsDictionaryDoes) {
    struct Growth {
        int entries;
        std::int32_t hashSize;
    };
    // The cases sit on both sides of each growth step. A full table doubles and takes the next
    // size from the platform's list of primes: the fourth entry turns 3 into 6 and then 7, the
    // eighth turns 7 into 14 and then 17.
    for (const Growth growth :
         {Growth{0, 0}, Growth{1, 3}, Growth{3, 3}, Growth{4, 7}, Growth{7, 7}, Growth{8, 17}, Growth{17, 17},
          Growth{18, 37}, Growth{37, 37}, Growth{38, 89}, Growth{89, 89}}) {
        SCOPED_TRACE(growth.entries);
        LevelTable table;
        for (int i = 0; i < growth.entries; ++i) table.FindOrAdd("Theme" + std::to_string(i));
        EXPECT_EQ(table.HashSize(), growth.hashSize);
        EXPECT_EQ(table.Version(), growth.entries);
        EXPECT_EQ(table.HasPairs(), growth.entries > 0);
    }
}

TEST(UserDataLevelTable, FindingAThemeAgainIsNoModification) {
    LevelTable table;
    table.FindOrAdd("Classic")[3] = 1;
    table.FindOrAdd("Classic")[4] = 1;
    // Only adding the theme counted. The second call found it, and writing a level through the
    // returned array goes uncounted.
    EXPECT_EQ(table.Version(), 1);
    EXPECT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(table.Find("Classic")->at(3), 1);
    EXPECT_EQ(table.Find("Enemies"), nullptr);
}

TEST(UserDataLevelTable, ThemesKeepTheOrderTheyWereAddedIn) {
    LevelTable table;
    for (const char* theme : {"Traps", "Classic", "Enemies"}) table.FindOrAdd(theme);
    ASSERT_EQ(table.Entries().size(), 3u);
    EXPECT_EQ(table.Entries()[0].theme, "Traps");
    EXPECT_EQ(table.Entries()[2].theme, "Enemies");
}

// Bucket counts as Mono 6.8 restores them from a stored count (checked with its formatter).
TEST(UserDataLevelTable, ARestoredTableTakesThePlatformsBucketCount) {
    struct Restore {
        std::int32_t stored;
        int entries;
        std::int32_t restored;
    };
    // The stored count is raised to a prime, so 1 and 2 give 3, and 5 gives 7. Four entries do not
    // fit into 3 buckets, so that table grows to 7 while it is restored.
    for (const Restore restore : {Restore{1, 3, 3}, Restore{2, 3, 3}, Restore{3, 3, 3}, Restore{5, 3, 7},
                                  Restore{3, 4, 7}, Restore{1000000000, 3, 1000000007}}) {
        SCOPED_TRACE(restore.stored);
        const LevelTable table = LevelTable::Restored(42, restore.stored, Themes(restore.entries));
        EXPECT_EQ(table.HashSize(), restore.restored);
        // Putting the entries back, even with a growth step, must not add to the stored version.
        EXPECT_EQ(table.Version(), 42);
        EXPECT_EQ(table.Entries().size(), static_cast<std::size_t>(restore.entries));
    }
}

TEST(UserDataLevelTable, ATableStoredWithoutBucketsRestoresEmptyKeepingItsVersion) {
    // A bucket count of 0 marks an empty dictionary, so the two entries passed in are dropped.
    const LevelTable table = LevelTable::Restored(3, 0, Themes(2));
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.Version(), 3);
    EXPECT_FALSE(table.HasPairs());
}

TEST(UserDataLevelTable, TheModificationCountWrapsAround) {
    LevelTable table = LevelTable::Restored(std::numeric_limits<std::int32_t>::max(), 3, {});
    table.FindOrAdd("Classic");
    // 2147483647 is followed by -2147483648. Signed overflow is undefined in C++, so a plain
    // signed increment could not be relied on for this.
    EXPECT_EQ(table.Version(), std::numeric_limits<std::int32_t>::min());
}
}  // namespace
