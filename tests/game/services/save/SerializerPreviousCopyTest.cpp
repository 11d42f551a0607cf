/*
 * Exercises loading when a save and the previous copy beside it disagree, or when the save is
 * damaged. The tests write a file, alter its bytes or replace it, load it through Serializer or
 * UserData, and then check both the progress that comes back and what the log says. The previous
 * copy comes into being when a save replaces an existing file, so the number and order of saves
 * decide what a load can restore.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserData.h"
#include "game/services/save/UserDataDecoder.h"
#include "tests/game/services/save/nrbf/NrbfListing.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

namespace {
// The file on its own, as a reader without the previous copy sees it.
std::optional<SavedProgress> DecodeAlone(const std::string& bytes) {
    // Reading and decoding both report malformed bytes by throwing. Either failure becomes an
    // empty result, which lets the sweep tell unreadable damage from damage that still reads but
    // holds less.
    try {
        return UserDataDecoder::Decode(NrbfReader::Read(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The log is cleared before each test, so a message found in it comes from that test. The folder
// is declared after the engine and is therefore removed while the engine still exists.
class SerializerPreviousCopy : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    std::filesystem::path SaveFile() const { return folder / "UserData.dat"; }
    TempFolder folder;
};
}  // namespace

TEST_F(SerializerPreviousCopy, NoSingleDamagedByteLosesProgressOrLosesItSilently) {
    const SavedProgress progress = ProgressStates::ThreeThemes();
    ASSERT_TRUE(Serializer::Save(SaveFile(), progress));
    // The first save has nothing to replace; the second turns that file into the previous copy.
    // Without it there would be nothing to restore from.
    ASSERT_TRUE(Serializer::Save(SaveFile(), progress));
    const std::string bytes = ReadFileBytes(SaveFile());
    int lessOnItsOwn = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        const auto original = static_cast<unsigned char>(bytes[offset]);
        // Flips the lowest bit, flips the highest bit, then tries all zeros and all ones. A byte
        // 0x03 becomes 0x02, 0x83, 0x00 and 0xFF.
        for (const unsigned char changed :
             {static_cast<unsigned char>(original ^ 0x01U), static_cast<unsigned char>(original ^ 0x80U),
              static_cast<unsigned char>(0x00U), static_cast<unsigned char>(0xFFU)}) {
            // Happens for bytes that are already 0x00 or 0xFF: writing the same value is no
            // damage.
            if (changed == original) continue;
            std::string damaged = bytes;
            damaged[offset] = static_cast<char>(changed);
            // Removed first: ext4 flushes a file truncated and written again, which is slow.
            std::filesystem::remove(SaveFile());
            WriteFileBytes(SaveFile(), damaged);
            // Otherwise a message from an earlier offset could satisfy the check for this one.
            Log::Clear();
            const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
            ASSERT_TRUE(loaded.has_value()) << offset;
            EXPECT_TRUE(ProgressStates::HoldsAtLeast(*loaded, progress))
                << "byte " << offset << " set to " << int{changed};
            const std::optional<SavedProgress> alone = DecodeAlone(damaged);
            // Only damage that decodes and holds less needs this message. Bytes that cannot be
            // decoded at all give an empty result and are passed over here.
            if (alone && !ProgressStates::HoldsAtLeast(*alone, progress)) {
                ++lessOnItsOwn;
                EXPECT_TRUE(Log::Contains("holds less progress than")) << "byte " << offset;
            }
        }
    }
    // Guards the sweep itself: at zero, the log check inside the loop would never have run.
    EXPECT_GT(lessOnItsOwn, 0) << "the sweep reaches damage that reads as less progress";
}

TEST_F(SerializerPreviousCopy, ProgressRestoredFromThePreviousCopyIsSavedAgain) {
    // UserData saves into this folder, so it has to be set before the first change to the
    // progress.
    Platform::SetDataFolder(folder.Path());
    UserData& progress = UserData::Instance();
    for (int level = 0; level < 5; ++level) {
        progress.SetStarsForLevel("Classic", level, 3);
        progress.UnlockLevel("Classic", level);
    }
    // The previous copy is the file before the last save; saving once more puts the whole
    // progress in it.
    progress.SaveConfiguration();
    // Damage that still reads: the Classic arrays written as a blank record.
    WriteFileBytes(SaveFile(), NrbfWriter::Write(ProgressStates::Blank()));
    // The blank record reads without error but holds less than the previous copy, so the five
    // levels come back into memory.
    progress.LoadConfiguration();
    EXPECT_TRUE(Log::Contains("holds less progress than"));
    EXPECT_EQ(progress.GetNextAvailableLevel("Classic"), 5);
    progress.UnlockLevel("Classic", 5);
    // With the previous copy gone, the load below can draw on the file alone. Left in place, it
    // could make up for progress that the save failed to write.
    std::filesystem::remove(Serializer::PreviousPath(SaveFile()));
    const std::optional<SavedProgress> saved = Serializer::Load(SaveFile());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->GetNextAvailableLevel("Classic"), 6);
    EXPECT_EQ(saved->GetLevelStars("Classic", 4), 3);
}

TEST_F(SerializerPreviousCopy, AnEntryCutOffByADamagedLengthIsRefused) {
    std::string bytes = ReadFileBytes(GoldenFile("one-theme.dat"));
    // Stays 0 when no record matches; a match gives at least 10, so 0 can stand for not found.
    std::size_t lengthAt = 0;
    for (const ListedRecord& record : ListNrbf(bytes)) {
        // Record type, object id, array kind and rank come before the length.
        if (record.text.starts_with("BinaryArray id=6 length=1")) lengthAt = record.offset + 10;
    }
    ASSERT_NE(lengthAt, 0U);
    ASSERT_EQ(bytes[lengthAt], 1);
    // The length is stored low byte first, so clearing this byte turns 1 into 0. The array then no
    // longer claims its entry, and the load must refuse the file instead of reading a table
    // without progress.
    bytes[lengthAt] = 0;
    WriteFileBytes(SaveFile(), bytes);
    EXPECT_FALSE(Serializer::Load(SaveFile()).has_value());
    EXPECT_TRUE(Log::Contains("is not reached from the root"));
    EXPECT_EQ(AtomicFile::KeptAside(SaveFile()).size(), 1U);
}

TEST_F(SerializerPreviousCopy, PlatformSavesLoadExactlyAsBeforeBesideAnOlderCopy) {
    std::filesystem::copy_file(GoldenFile("three-themes.dat"), SaveFile());
    // The older copy holds less than the save, so it must neither change the result nor cause a
    // log line.
    std::filesystem::copy_file(GoldenFile("one-theme.dat"), Serializer::PreviousPath(SaveFile()));
    const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, ProgressStates::ThreeThemes());
    // Version and bucket count are compared by themselves as well: a merge that rebuilt the tables
    // could alter them while the levels stayed equal.
    EXPECT_EQ(loaded->unlockedLevels.Version(), ProgressStates::ThreeThemes().unlockedLevels.Version());
    EXPECT_EQ(loaded->starsLevels.HashSize(), ProgressStates::ThreeThemes().starsLevels.HashSize());
    EXPECT_TRUE(Log::Lines().empty());
    ASSERT_TRUE(Serializer::Save(SaveFile(), *loaded));
    EXPECT_EQ(ReadFileBytes(Serializer::PreviousPath(SaveFile())),
              ReadFileBytes(GoldenFile("three-themes.dat")))
        << "the file replaced becomes the previous copy";
}
