/*
 * Pins down the exact bytes that NrbfWriter produces. Some tests turn the stream into a readable
 * listing and compare its records, which shows where a difference lies; others compare whole
 * streams with the golden files. The last test goes the other way round, reading golden files
 * through NrbfReader and UserDataDecoder and writing them again. Together they hold the writer to
 * the platform's record order, object ids, type names and bookkeeping numbers.
 */
#include "engine/core/Engine.h"
#include "game/services/save/NrbfNames.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "game/services/save/UserDataDecoder.h"
#include "tests/game/services/save/nrbf/NrbfListing.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Each zero brings its own leading space, so the text can follow a first value directly: a 1 and
// Zeros(29) make the 30 levels of an array.
std::string Zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " 0";
    return text;
}

TEST(SerializerFormat, TypeNamesHaveThePlatformsSpelling) {
    // The names are stored in the stream as text, so a single changed character makes a different
    // type. The lengths catch a lost or added character, and offsets in the damaged file tests
    // count on the 227.
    EXPECT_EQ(NrbfNames::Dictionary().size(), 227u);
    EXPECT_EQ(NrbfNames::Comparer().size(), 146u);
    EXPECT_EQ(NrbfNames::Pair().size(), 229u);
    EXPECT_EQ(NrbfNames::PairArray(), NrbfNames::Pair() + "[]");
    EXPECT_EQ(NrbfNames::GameLibrary.size(), 70u);
}

TEST(SerializerFormat, OneThemeIsWrittenRecordByRecordAsTheFormatterWritesIt) {
    SavedProgress data = ProgressStates::Blank();
    data.unlockedLevels.FindOrAdd("Classic")[0] = 1;
    data.starsLevels.FindOrAdd("Classic")[0] = 3;
    // Indented lines are the values of the record above them. The second dictionary has the
    // members of the first and so only names its layout, 3; the second pair does the same with
    // layout -9. Both dictionaries share comparer 5, and the key string is written once as object
    // 10 and referred to from the second map. The integer arrays come last, after the entries that
    // refer to them.
    const std::string expected =
        "SerializationHeader root=1 header=-1 version=1.0\n"
        "BinaryLibrary id=2 <GameLibrary>\n"
        "ClassWithMembersAndTypes id=1 \"UserData\" [unlockedLevels:SystemClass(<Dictionary>), "
        "starsLevels:SystemClass(<Dictionary>)] library=2\n"
        "  MemberReference id=3\n"
        "  MemberReference id=4\n"
        "SystemClassWithMembersAndTypes id=3 <Dictionary> [Version:Primitive(8), "
        "Comparer:SystemClass(<Comparer>), "
        "HashSize:Primitive(8), KeyValuePairs:SystemClass(<PairArray>)]\n"
        "  Int32 1\n"
        "  MemberReference id=5\n"
        "  Int32 3\n"
        "  MemberReference id=6\n"
        "ClassWithId id=4 layout=3\n"
        "  Int32 1\n"
        "  MemberReference id=5\n"
        "  Int32 3\n"
        "  MemberReference id=8\n"
        "SystemClassWithMembersAndTypes id=5 <Comparer> []\n"
        "BinaryArray id=6 length=1 SystemClass(<Pair>)\n"
        "  SystemClassWithMembersAndTypes id=-9 <Pair> [key:String, value:PrimitiveArray(8)]\n"
        "    BinaryObjectString id=10 \"Classic\"\n"
        "    MemberReference id=11\n"
        "BinaryArray id=8 length=1 SystemClass(<Pair>)\n"
        "  ClassWithId id=-12 layout=-9\n"
        "    MemberReference id=10\n"
        "    MemberReference id=14\n"
        "ArraySinglePrimitive id=11 Int32[30] 1" +
        Zeros(29) +
        "\n"
        "ArraySinglePrimitive id=14 Int32[30] 3" +
        Zeros(29) +
        "\n"
        "MessageEnd\n";
    EXPECT_EQ(ListingText(ListNrbf(NrbfWriter::Write(data))), expected);
}

TEST(SerializerFormat, AnEmptyStoreHasDictionariesWithoutEntryLists) {
    // A map that has had no theme has version 0, no buckets and no KeyValuePairs member at all, so
    // its class record lists three members instead of four.
    const std::string expected =
        "SerializationHeader root=1 header=-1 version=1.0\n"
        "BinaryLibrary id=2 <GameLibrary>\n"
        "ClassWithMembersAndTypes id=1 \"UserData\" [unlockedLevels:SystemClass(<Dictionary>), "
        "starsLevels:SystemClass(<Dictionary>)] library=2\n"
        "  MemberReference id=3\n"
        "  MemberReference id=4\n"
        "SystemClassWithMembersAndTypes id=3 <Dictionary> [Version:Primitive(8), "
        "Comparer:SystemClass(<Comparer>), "
        "HashSize:Primitive(8)]\n"
        "  Int32 0\n"
        "  MemberReference id=5\n"
        "  Int32 0\n"
        "ClassWithId id=4 layout=3\n"
        "  Int32 0\n"
        "  MemberReference id=5\n"
        "  Int32 0\n"
        "SystemClassWithMembersAndTypes id=5 <Comparer> []\n"
        "MessageEnd\n";
    EXPECT_EQ(ListingText(ListNrbf(NrbfWriter::Write(ProgressStates::Blank()))), expected);
}

TEST(SerializerFormat, DictionariesOfDifferentShapeEachGetAFullRecord) {
    // Only the stars have a theme: the second dictionary has a member the first lacks.
    const std::vector<ListedRecord> records = ListNrbf(NrbfWriter::Write(ProgressStates::CreatedNotRaised()));
    // Collects one line for each dictionary. If the second wrongly reused the first one's layout,
    // it would show up here as a ClassWithId record.
    std::string dictionaries;
    for (const ListedRecord& record : records) {
        const bool dictionary = record.text.find(" <Dictionary> [") != std::string::npos ||
                                record.text.rfind("ClassWithId", 0) == 0;
        // Depth 0 leaves out the pairs inside the entry arrays, which may also be written as
        // ClassWithId.
        if (record.depth == 0 && dictionary) {
            // Cuts off the member list. A ClassWithId line has none, so the search finds nothing
            // and the whole text is kept.
            dictionaries += record.text.substr(0, record.text.find(" [")) + "\n";
        }
    }
    EXPECT_EQ(dictionaries,
              "SystemClassWithMembersAndTypes id=3 <Dictionary>\n"
              "SystemClassWithMembersAndTypes id=4 <Dictionary>\n");
}

struct GoldenPlay {
    const char* file;
    std::function<SavedProgress()> play;
};

TEST(SerializerFormat, TheSamePlayGivesThePlatformsBytes) {
    const GoldenPlay plays[] = {
        {"empty.dat", ProgressStates::Blank},
        {"one-theme.dat", ProgressStates::OneTheme},
        {"three-themes.dat", ProgressStates::ThreeThemes},
        {"created-not-raised.dat", ProgressStates::CreatedNotRaised},
        {"unicode-key.dat", ProgressStates::UnicodeKey},
    };
    for (const GoldenPlay& play : plays) {
        SCOPED_TRACE(play.file);
        // Equal bytes also cover what a listing may shorten, such as the full type names.
        EXPECT_EQ(NrbfWriter::Write(play.play()), ReadFileBytes(GoldenFile(play.file)));
    }
}

// Read as the format holds it: a load also marks starred levels completed, which
// many-keys.dat (Theme4's level 5) needs.
TEST(SerializerFormat, APlatformFileSavedAgainKeepsItsBytes) {
    const Engine engine;
    // The list also has files that no play in the test above produces: many-keys.dat and
    // removed-all.dat.
    for (const char* name : {"empty.dat", "one-theme.dat", "three-themes.dat", "created-not-raised.dat",
                             "unicode-key.dat", "many-keys.dat", "removed-all.dat"}) {
        SCOPED_TRACE(name);
        const std::optional<SavedProgress> loaded =
            UserDataDecoder::Decode(NrbfReader::Read(ReadFileBytes(GoldenFile(name))));
        ASSERT_TRUE(loaded.has_value());
        // The bytes match only if the decoder keeps the version, the bucket count and the order of
        // the themes, and not just their levels. A table emptied of its themes must still be
        // written with its old numbers.
        EXPECT_EQ(NrbfWriter::Write(*loaded), ReadFileBytes(GoldenFile(name)));
    }
}
}  // namespace
