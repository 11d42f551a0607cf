/*
 * Feeds damaged, unusual and random streams to the loader and checks that each is refused with a
 * reason or loads with usable values. Base writes a small known state, and helpers find a record
 * or value in its listing and overwrite bytes at that offset; the Damages table pairs such patches
 * with the text expected in the log. Most tests write the bytes to a temporary folder and go
 * through Serializer::Load, while the exhaustive and random ones call NrbfReader directly. The
 * patches rely on the ids and field offsets of the stream Base produces, so a change to its state
 * or to the writer can move them.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserDataDecoder.h"
#include "tests/game/services/save/nrbf/AlternativeStream.h"
#include "tests/game/services/save/nrbf/NrbfBuilder.h"
#include "tests/game/services/save/nrbf/NrbfListing.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {
// Two themes in each map. Ids: root 1, library 2, dictionaries 3 and 4, comparer 5, entry
// arrays 6 and 8, the first map's keys 10 and 13 with arrays 11 and 14, the second map's
// arrays 17 and 20.
SavedProgress BaseState() {
    SavedProgress data;
    for (int level = 0; level < 3; ++level) {
        data.unlockedLevels.FindOrAdd("Classic")[level] = 1;
        // Gives 3, 2 and 1 stars, so each completed level also has stars and a load has nothing to
        // add to this state.
        data.starsLevels.FindOrAdd("Classic")[level] = 3 - level;
    }
    data.unlockedLevels.FindOrAdd("Enemies")[0] = 1;
    data.starsLevels.FindOrAdd("Enemies")[0] = 1;
    return data;
}

std::string Base() { return NrbfWriter::Write(BaseState()); }

// Offset of the nth record whose listing starts with the text.
std::size_t Record(const std::string& bytes, std::string_view text, int nth = 0) {
    for (const ListedRecord& record : ListNrbf(bytes)) {
        // The count goes down only on a match. With nth 1 the first match compares 1 with 0 and is
        // passed over, and the second returns its offset.
        if (record.text.starts_with(text) && nth-- == 0) return record.offset;
    }
    // Throwing stops a patch whose record no longer exists, instead of letting it change unrelated
    // bytes.
    throw std::runtime_error("no record " + std::string(text));
}

// Overwrites four bytes in place, lowest byte first, as the format stores integers: 11 becomes 0B
// 00 00 00. The cast to unsigned gives negative values their two's complement bytes, so -1 becomes
// four FF bytes. The length of the stream does not change.
void PutInt32(std::string& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// The two texts may differ in length, which shifts all later offsets, so look up offsets after the
// call. The text must occur in the stream: a failed search makes the string's replace throw.
void Replace(std::string& bytes, std::string_view from, std::string_view to, int nth = 0) {
    std::size_t at = bytes.find(from);
    while (nth-- > 0) at = bytes.find(from, at + 1);
    bytes.replace(at, from.size(), to);
}

// The n-th integer value listed under the record at the given offset.
std::size_t ValueAt(const std::string& bytes, std::size_t recordOffset, int nth) {
    // Stays true once the record is reached, so counting runs on into the records that follow.
    // Keep nth below the number of integers the record has: for a dictionary, 0 is Version and 1
    // is HashSize.
    bool inside = false;
    for (const ListedRecord& record : ListNrbf(bytes)) {
        if (record.offset == recordOffset) inside = true;
        if (inside && record.text.starts_with("Int32 ") && nth-- == 0) return record.offset;
    }
    throw std::runtime_error("no value");
}

// The bytes come from a function, so a stream is built only when its turn comes in the test. The
// reason needs to be only a part of the logged line.
struct Damage {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;
};

// Each patch works on a fresh copy of the base stream, so damages do not add up.
std::string Patched(const std::function<void(std::string&)>& patch) {
    std::string bytes = Base();
    patch(bytes);
    return bytes;
}

std::string DeeplyNested() {
    NrbfBuilder out;
    // The stream header: record type 0, root id 1, header id -1 and version 1.0.
    out.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    // Each record is a class with a single member and no value of its own, so the next record is
    // read as that member's value. This nests 5000 objects.
    for (int id = 1; id <= 5000; ++id) out.Byte(2).Int32(id).String("N").Int32(1).String("m");
    // A null ends the innermost object and the message end follows, so depth is the only thing
    // wrong with the stream.
    out.Byte(10).Byte(11);
    return out.Bytes();
}

// The space after the id keeps the prefix from matching an id that merely begins with 3, such as
// 30.
const std::string DictionaryRecord = "SystemClassWithMembersAndTypes id=3 ";

// Offsets count from the record's type byte, with a four-byte id after it. In a class record the
// name's length takes two bytes, as 227 does not fit in seven bits, so the name starts at 1 + 4 +
// 2 = 7, and 27 characters on is the D of Dictionary. In a BinaryArray a byte for the kind of
// array follows the id, then the rank at 6 and the length at 10. An ArraySinglePrimitive has its
// length at 5, its element type at 9 and its values from 10.
const Damage Damages[] = {
    {"empty", [] { return std::string(); }, "the file is empty"},
    {"not a stream", [] { return std::string("progress: Classic 1 1 1"); }, "not a binary object stream"},
    {"other format version", [] { return Patched([](std::string& b) { PutInt32(b, 9, 2); }); },
     "format version 2.0 is not supported"},
    {"unknown record",
     [] { return Patched([](std::string& b) { b[Record(b, "SystemClassWithMembersAndTypes id=5")] = 22; }); },
     "unexpected record type 22"},
    {"other class name",
     [] { return Patched([](std::string& b) { Replace(b, "\x08UserData", "\x08UserDatb"); }); },
     "the file holds a UserDatb, not a UserData"},
    {"other dictionary class",
     [] { return Patched([](std::string& b) { b[Record(b, DictionaryRecord) + 7 + 27] = 'X'; }); },
     "unlockedLevels is a System.Collections.Generic.Xictionary"},
    {"member missing",
     [] { return Patched([](std::string& b) { Replace(b, "\x07Version", "\x07Versiom"); }); },
     "member 'Version' of unlockedLevels was not found"},
    {"map is an integer array",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "MemberReference id=3") + 1, 11); }); },
     "unlockedLevels is an object of the wrong kind"},
    {"entries are the comparer",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "MemberReference id=6") + 1, 5); }); },
     "unlockedLevels.KeyValuePairs is an object of the wrong kind"},
    {"key is an integer array",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "MemberReference id=10") + 1, 11); }); },
     "starsLevels key is an object of the wrong kind"},
    {"value is a string",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "MemberReference id=11") + 1, 10); }); },
     "unlockedLevels[\"Classic\"] is an object of the wrong kind"},
    {"null key",
     [] {
         return Patched([](std::string& b) {
             // The five bytes of the reference give way to a one-byte null record. The first map
             // writes its key in full, so the first reference to id 10 is the key in starsLevels.
             b.replace(Record(b, "MemberReference id=10"), 5, std::string(1, '\x0A'));
         });
     },
     "starsLevels key is not an object"},
    {"dangling reference",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "MemberReference id=4") + 1, 99); }); },
     "starsLevels refers to missing object 99"},
    {"root missing", [] { return Patched([](std::string& b) { PutInt32(b, 1, 77); }); },
     "the root object 77 is missing"},
    {"id used twice",
     [] {
         return Patched([](std::string& b) { PutInt32(b, Record(b, "ArraySinglePrimitive id=14") + 1, 11); });
     },
     "object id 11 appears twice"},
    {"version of another primitive type",
     [] {
         return Patched([](std::string& b) {
             // After the name come the four-byte member count, the four member names with a length
             // byte each (1 + 7, 1 + 8, 1 + 8 and 1 + 13) and four type bytes.
             const std::size_t at = Record(b, DictionaryRecord) + 7 + 227 + 4 + 8 + 9 + 9 + 14 + 4;
             b[at] = 6;  // the Version member's primitive type, after the four type bytes
         });
     },
     "a value of primitive type 6"},
    {"negative array length",
     [] {
         return Patched([](std::string& b) { PutInt32(b, Record(b, "ArraySinglePrimitive id=11") + 5, -1); });
     },
     "a negative number of integers"},
    {"huge array length",
     [] {
         return Patched(
             [](std::string& b) { PutInt32(b, Record(b, "ArraySinglePrimitive id=11") + 5, 0x7FFFFFFF); });
     },
     "more integers than the file has bytes for"},
    {"integers of another type",
     [] { return Patched([](std::string& b) { b[Record(b, "ArraySinglePrimitive id=11") + 9] = 2; }); },
     "array 11 holds values other than 32-bit integers"},
    {"negative entry count",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "BinaryArray id=6") + 10, -5); }); },
     "a negative number of array elements"},
    {"huge entry count",
     [] {
         return Patched([](std::string& b) { PutInt32(b, Record(b, "BinaryArray id=6") + 10, 0x7FFFFFFF); });
     },
     "more array elements than the file has bytes for"},
    {"two-dimensional entries",
     [] { return Patched([](std::string& b) { PutInt32(b, Record(b, "BinaryArray id=6") + 6, 2); }); },
     "array 6 has more than one dimension"},
    {"huge member count",
     [] {
         // The member count comes right after the 227 characters of the class name.
         return Patched(
             [](std::string& b) { PutInt32(b, Record(b, DictionaryRecord) + 7 + 227, 0x7FFFFFFF); });
     },
     "more members than the file has bytes for"},
    {"huge string length",
     [] {
         return Patched([](std::string& b) {
             // The literal is split because C is a hex digit and would otherwise be read as part
             // of the \x07 escape. The new prefix holds seven bits a byte, lowest first: four FF
             // bytes give 28 set bits and 07 adds three more, making 2147483647.
             Replace(b,
                     "\x07"
                     "Classic",
                     "\xFF\xFF\xFF\xFF\x07"
                     "Classic");
         });
     },
     "a string runs past the end of the file"},
    {"string length beyond 31 bits",
     [] {
         return Patched([](std::string& b) {
             // The same prefix with 7F as its fifth byte sets 35 bits, more than a length may
             // have, so it fails on the prefix itself and not on the size of the file.
             Replace(b,
                     "\x07"
                     "Classic",
                     "\xFF\xFF\xFF\xFF\x7F"
                     "Classic");
         });
     },
     "a string length beyond 31 bits"},
    {"negative bucket count",
     [] {
         // Value 1 of the dictionary record is its bucket count, HashSize; value 0 is Version.
         return Patched([](std::string& b) { PutInt32(b, ValueAt(b, Record(b, DictionaryRecord), 1), -1); });
     },
     "unlockedLevels has a negative bucket count"},
    {"buckets without entries",
     [] {
         // The dictionaries of the empty store have no KeyValuePairs member, so a bucket count of
         // 3 contradicts the rest of the record.
         std::string b = ReadFileBytes(GoldenFile("empty.dat"));
         PutInt32(b, ValueAt(b, Record(b, DictionaryRecord), 1), 3);
         return b;
     },
     "unlockedLevels has buckets but its entries are missing"},
    {"key twice", [] { return Patched([](std::string& b) { Replace(b, "Enemies", "Classic"); }); },
     "unlockedLevels holds the key \"Classic\" twice"},
    {"run of nulls for a member",
     [] {
         return Patched([](std::string& b) {
             // The two bytes stand for a run of two nulls, but a member takes exactly one value.
             b.replace(Record(b, "MemberReference id=3"), 5, std::string("\x0D\x02", 2));
         });
     },
     "a run of nulls outside an array"},
    {"nested too deeply", DeeplyNested, "objects nested too deeply"},
    {"larger than a save file", [] { return Base() + std::string(Serializer::MaxFileSize, 'x'); },
     "file larger than any save file"},
};

class SerializerDamagedFile : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override { Log::Clear(); }
    std::filesystem::path SaveFile() const { return folder / "UserData.dat"; }
    TempFolder folder;
};

TEST_F(SerializerDamagedFile, EachKindOfDamageIsRefusedWithItsReasonAndTheFileKeptAside) {
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        Log::Clear();
        const std::string bytes = damage.bytes();
        WriteFileBytes(SaveFile(), bytes);
        EXPECT_FALSE(Serializer::Load(SaveFile()).has_value());
        // On failure the first logged line is printed, which shows the reason that was given
        // instead.
        EXPECT_TRUE(Log::Contains(damage.reason)) << (Log::Lines().empty() ? "" : Log::Lines().front().text);
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        ASSERT_FALSE(AtomicFile::KeptAside(SaveFile()).empty());
        // The rounds share one folder, so files kept from earlier rounds are still there; the
        // newest comes last.
        EXPECT_EQ(ReadFileBytes(AtomicFile::KeptAside(SaveFile()).back()), bytes);
    }
}

TEST_F(SerializerDamagedFile, AFileCutShortAnywhereIsRefused) {
    const std::string bytes = Base();
    const std::vector<std::size_t> boundaries = RecordBoundaries(bytes);
    // Makes sure that the uncut stream is among the cases, as the one length that must load.
    ASSERT_EQ(boundaries.back(), bytes.size());
    for (std::size_t boundary : boundaries) {
        SCOPED_TRACE(boundary);
        Log::Clear();
        WriteFileBytes(SaveFile(), bytes.substr(0, boundary));
        const bool loaded = Serializer::Load(SaveFile()).has_value();
        EXPECT_EQ(loaded, boundary == bytes.size());
        // A count read just before the cut already reaches past the end.
        if (boundary > 0 && !loaded) {
            EXPECT_TRUE(Log::Contains("the file ends inside a record") ||
                        Log::Contains("than the file has bytes for"));
        }
    }
    // Covers the cuts inside records too, on the reader alone, so no file has to be written for
    // each length.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(NrbfReader::Read(std::string_view(bytes).substr(0, length)), NrbfError) << length;
    }
}

// Reading stops at the message end record. Such a tail is still limited by the size check, which
// refuses a file larger than any save file.
TEST_F(SerializerDamagedFile, BytesAfterTheMessageEndAreIgnored) {
    WriteFileBytes(SaveFile(), Base() + "left over from a longer file \x01\x02\x03");
    const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, BaseState());
}

TEST_F(SerializerDamagedFile, AStreamFromAnotherCorrectWriterLoads) {
    WriteFileBytes(SaveFile(), AlternativeStream::Bytes());
    const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, AlternativeStream::Content());
}

TEST_F(SerializerDamagedFile, StoredValuesOutOfRangeAreClamped) {
    std::string bytes = Base();
    // The values of the array start 10 bytes in, after the type byte, id, length and element type;
    // each further level is four bytes on.
    const std::size_t completion = Record(bytes, "ArraySinglePrimitive id=11") + 10;
    PutInt32(bytes, completion, 5);
    PutInt32(bytes, completion + 4, -3);
    const std::size_t stars = Record(bytes, "ArraySinglePrimitive id=17") + 10;
    PutInt32(bytes, stars, 9);
    // Eight bytes on is the third level. The smallest integer checks that clamping holds at the
    // very end of the range.
    PutInt32(bytes, stars + 8, std::numeric_limits<std::int32_t>::min());
    WriteFileBytes(SaveFile(), bytes);
    const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
    ASSERT_TRUE(loaded.has_value());
    const LevelTable::Levels& unlocked = *loaded->unlockedLevels.Find("Classic");
    const LevelTable::Levels& best = *loaded->starsLevels.Find("Classic");
    EXPECT_EQ(unlocked[0], 1);
    EXPECT_EQ(unlocked[1], 1) << "-3 clamped to 0, then completed for its 2 stars";
    // This level keeps its stored 1 although its stars are clamped to 0: stars can complete a
    // level, but their absence does not undo it.
    EXPECT_EQ(unlocked[2], 1);
    EXPECT_EQ(best[0], 3);
    EXPECT_EQ(best[1], 2);
    EXPECT_EQ(best[2], 0);
    EXPECT_TRUE(Log::Contains("has values outside 0..1; clamped"));
    EXPECT_TRUE(Log::Contains("has values outside 0..3; clamped"));
}

TEST_F(SerializerDamagedFile, AMapWithoutBucketsDropsItsEntriesAsThePlatformDoes) {
    std::string bytes = Base();
    // Only the bucket count becomes 0; the entries stay in the stream, so the test shows that the
    // count decides whether they are used.
    PutInt32(bytes, ValueAt(bytes, Record(bytes, DictionaryRecord), 1), 0);
    WriteFileBytes(SaveFile(), bytes);
    const std::optional<SavedProgress> loaded = Serializer::Load(SaveFile());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->starsLevels, BaseState().starsLevels);
    EXPECT_TRUE(Log::Contains("unlockedLevels has no buckets; its entries are ignored"));
    // Every level with stars comes back as completed all the same.
    for (const LevelTable::Entry& stars : loaded->starsLevels.Entries()) {
        const LevelTable::Levels* unlocked = loaded->unlockedLevels.Find(stars.theme);
        ASSERT_NE(unlocked, nullptr);
        for (std::size_t level = 0; level < stars.levels.size(); ++level) {
            EXPECT_EQ(unlocked->at(level), stars.levels.at(level) > 0 ? 1 : 0);
        }
    }
}

// An empty table counts as in range, since it holds no value that could break the limit.
bool InRange(const LevelTable& table, std::int32_t maxValue) {
    for (const LevelTable::Entry& entry : table.Entries()) {
        for (std::int32_t value : entry.levels) {
            if (value < 0 || value > maxValue) return false;
        }
    }
    return true;
}

// Random damage: every outcome is either a refusal by the reader's own error or a record
// whose every value the game can use.
TEST_F(SerializerDamagedFile, RandomlyDamagedFilesAreRefusedOrLoadInRange) {
    Log::SetEcho(false);
    // A fixed seed repeats the same damage on each run, so a round number printed by a failure can
    // be reproduced.
    Random::Seed(4242);
    const std::string base = Base();
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = base;
        if (round % 4 == 0) {
            bytes.resize(static_cast<std::size_t>(Random::Range(17, 400)));
            // The first 17 bytes are the stream header, one type byte and four integers. They stay
            // intact so that the noise reaches the code that reads records.
            for (std::size_t i = 17; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(Random::Range(0, 256));
        } else {
            const int flips = Random::Range(1, 9);
            // A flip may hit the same byte again or write the value it already had, so some of
            // these streams can still load.
            for (int flip = 0; flip < flips; ++flip) {
                bytes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(bytes.size())))] =
                    static_cast<char>(Random::Range(0, 256));
            }
        }
        // Only NrbfError counts as a refusal; an exception of another type escapes the loop and
        // fails the test.
        try {
            const SavedProgress loaded = UserDataDecoder::Decode(NrbfReader::Read(bytes));
            EXPECT_TRUE(InRange(loaded.unlockedLevels, 1)) << round;
            EXPECT_TRUE(InRange(loaded.starsLevels, 3)) << round;
        } catch (const NrbfError&) {
            ++refused;
        }
    }
    Log::SetEcho(true);
    // Guards against a loop that passes without the damage having had any effect.
    EXPECT_GT(refused, 0);
}
}  // namespace
