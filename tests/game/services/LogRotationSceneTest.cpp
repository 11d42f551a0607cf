// A long autoplayed run with the files' bound made small: the log and events.jsonl each stay
// within it, rotated to two old files, and the newest lines are in the current file.
#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "tests/harness/FileText.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {}  // namespace

TEST(LogRotation, ALongRunKeepsTheLogAndTheEventsWithinTheirBound) {
    constexpr std::uintmax_t kBound = 400;
    LaunchOptions options;
    options.autoplay = true;
    options.prefs = {{"ThemeSelected", "Classic"}, {"LevelSelected", "1"}};
    TestApp app("Gameplay", 11, options);
    RotatingFile::SetLimitForTests(kBound);
    const std::filesystem::path log = app.DataFolder() / "snoutabout.log";
    Log::OpenFile(log);
    // Some thirty levels, each ending with an event and a few log lines.
    app.StepSeconds(30 * 60.0);
    Log::Info("the last line");
    for (const char* name : {"snoutabout.log", "events.jsonl"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = app.DataFolder() / name;
        for (int age = 0; age <= 2; ++age) {
            const std::filesystem::path kept = age == 0 ? file : RotatingFile::OldPath(file, age);
            ASSERT_TRUE(std::filesystem::exists(kept)) << kept << " after the rotations";
            EXPECT_LE(std::filesystem::file_size(kept), kBound) << kept;
        }
        EXPECT_FALSE(std::filesystem::exists(RotatingFile::OldPath(file, 3)));
    }
    EXPECT_NE(ReadFileText(log).find("the last line\n"), std::string::npos);
    EXPECT_LE(Log::Lines().size(), Log::kMaxLinesInMemory);
}
