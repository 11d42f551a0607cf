/*
 * Checks the save format against the platform's own formatter, which MonoTool runs on files in a
 * temporary folder. States go out through Serializer::Save, or come from AlternativeStream or a
 * golden file, and the formatter's text report is held against the one ProgressStates::Describe
 * builds for the same state. Each test skips itself where MonoTool is not available.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/AlternativeStream.h"
#include "tests/game/services/save/nrbf/MonoTool.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Draws from the shared random sequence, so the caller must seed it first to get repeatable
// states. Zero plays are possible and leave the state blank.
SavedProgress RandomPlay() {
    static const char* const themes[] = {"Classic", "Enemies", "Traps"};
    SavedProgress data = ProgressStates::Blank();
    const int plays = Random::Range(0, 40);
    for (int play = 0; play < plays; ++play) {
        // Range leaves out its upper bound: the index stays within 0 to 2, the level within 0 to
        // 29 and the stars within 0 to 3.
        ProgressStates::Complete(data, themes[Random::Range(0, 3)], Random::Range(0, 30),
                                 Random::Range(0, 4));
    }
    return data;
}

struct SavedState {
    // Serves both as file name and as label in the expected report, so two states must not share
    // one.
    std::string name;
    SavedProgress data;
};

// Our files, read by the platform's own formatter, hold what we saved; written back by the
// platform they are the very bytes we wrote, so version, bucket count and layout all match.
TEST(SerializerMono, ThePlatformReadsOurFilesAndWritesThemBackUnchanged) {
    const Engine engine;
    if (!MonoTool::Available()) GTEST_SKIP() << "mono and mcs are not installed";
    const TempFolder folder;
    std::vector<SavedState> states = {
        {"empty.dat", ProgressStates::Blank()},
        {"one-theme.dat", ProgressStates::OneTheme()},
        {"three-themes.dat", ProgressStates::ThreeThemes()},
        {"created-not-raised.dat", ProgressStates::CreatedNotRaised()},
        {"unicode-key.dat", ProgressStates::UnicodeKey()},
    };
    // What our reader makes of this file is saved anew below and must then pass like the other
    // states.
    const std::optional<SavedProgress> fitted = Serializer::Load(CopyGolden(folder, "out-of-range.dat"));
    ASSERT_TRUE(fitted.has_value());
    states.push_back({"fitted.dat", *fitted});
    Random::Seed(20240611);
    for (int i = 0; i < 12; ++i) states.push_back({"random-" + std::to_string(i) + ".dat", RandomPlay()});

    std::vector<std::filesystem::path> files;
    // One text for all files, built in the order of the list, so the report has to follow that
    // order too.
    std::string expected;
    for (const SavedState& state : states) {
        files.push_back(folder / state.name);
        ASSERT_TRUE(Serializer::Save(files.back(), state.data));
        expected += ProgressStates::Describe(state.name, state.data);
    }
    // This call also leaves the rewritten files, with .mono added to their names, which the loop
    // below reads.
    EXPECT_EQ(MonoTool::Check(files), expected);
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(ReadFileBytes(file.string() + ".mono"), ReadFileBytes(file));
    }
}

// Ids, layouts and strings need not be shared as the formatter shares them; the platform and
// our reader read such a stream alike.
TEST(SerializerMono, ThePlatformReadsAStreamFromAnotherCorrectWriterAsWeDo) {
    if (!MonoTool::Available()) GTEST_SKIP() << "mono and mcs are not installed";
    const TempFolder folder;
    WriteFileBytes(folder / "alternative.dat", AlternativeStream::Bytes());
    EXPECT_EQ(MonoTool::Check({folder / "alternative.dat"}),
              ProgressStates::Describe("alternative.dat", AlternativeStream::Content()));
    const std::optional<SavedProgress> loaded = Serializer::Load(folder / "alternative.dat");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, AlternativeStream::Content());
}

TEST(SerializerMono, ThePlatformRefusesAFileWeRefuse) {
    const Engine engine;
    if (!MonoTool::Available()) GTEST_SKIP() << "mono and mcs are not installed";
    const TempFolder folder;
    const std::filesystem::path file = CopyGolden(folder, "other-class.dat");
    const std::string platform = MonoTool::Check({file});
    EXPECT_NE(platform.find("error type OtherData"), std::string::npos) << platform;
    EXPECT_FALSE(Serializer::Load(file).has_value());
}
}  // namespace
