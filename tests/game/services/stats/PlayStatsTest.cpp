/*
 * Checks the calendar arithmetic of PlayClock and the play figures of PlayStats: what is saved,
 * loaded, kept per day and refused. The fixture points the data folder at a temporary one and
 * fixes today's date, so stats.json is read and written there and a test can move the day itself.
 * Figures are entered through the one shared PlayStats instance, then read back through it after a
 * reload or a change of date.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayClock.h"
#include "game/services/stats/PlayStats.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// 2027-01-04.
const int kToday = PlayClock::DayNumberOf(2027, 1, 4);

class PlayStatsTest : public ::testing::Test {
protected:
    Engine engine;
    TempFolder folder;
    void SetUp() override {
        Platform::SetDataFolder(folder.Path());
        PlayClock::SetTodayForTests(kToday);
        Log::Clear();
    }
    std::filesystem::path File() const { return folder / "stats.json"; }
};

using eMinigame = PlayStats::eMinigame;
using eOutcome = PlayStats::eOutcome;

TEST(PlayClock, DayNumbersRoundTripThroughTheCalendar) {
    EXPECT_EQ(PlayClock::DayNumberOf(1970, 1, 1), 0);
    EXPECT_EQ(PlayClock::DayNumberOf(2000, 3, 1), 11017);
    // 59 is 1 March 1970, 11016 and 11017 are 29 February and 1 March 2000, and 47481 is the last
    // day of 2099.
    for (const int day : {0, 59, 60, 11016, 11017, 20457, 20820, 47481}) {
        const PlayClock::Date date = PlayClock::DateOf(day);
        EXPECT_EQ(PlayClock::DayNumberOf(date.year, date.month, date.day), day);
    }
    const PlayClock::Date leap = PlayClock::DateOf(PlayClock::DayNumberOf(2028, 2, 29));
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(PlayClock::DateOf(kToday).weekday, 1);  // a Monday
}

TEST_F(PlayStatsTest, FiguresSurviveASaveAndALoad) {
    PlayStats& stats = PlayStats::Instance();
    stats.LevelPlayed("Enemies", 7);
    stats.LevelPlayed("Enemies", 3);
    stats.MinigameEnded(eMinigame::RACING, eOutcome::WON, 83);
    stats.MinigameEnded(eMinigame::RACING, eOutcome::LOST, 95);
    stats.MinigameEnded(eMinigame::AIRHOCKEY, eOutcome::LOST, 6);
    stats.MinigameEnded(eMinigame::TICTACTOE, eOutcome::DRAWN, 0);
    stats.AddPlayTime(90.5);
    stats.Flush();
    PlayClock::SetTodayForTests(kToday + 1);
    stats.AddPlayTime(10.0);
    stats.Flush();

    // The bytes are taken before Clear() and written back after it, so Load() has to rebuild the
    // figures from the file.
    const std::string saved = ReadFileBytes(File());
    stats.Clear();
    EXPECT_EQ(stats.LastLevel("Enemies"), 0);
    WriteFileBytes(File(), saved);
    stats.Load();

    EXPECT_EQ(stats.LastLevel("Enemies"), 3);
    EXPECT_EQ(stats.LastLevel("Classic"), 0);
    // The five numbers are played, won, drawn, lost and best: two races, one won and one lost,
    // with 83 staying best over 95.
    EXPECT_EQ(stats.Minigame(eMinigame::RACING), (PlayStats::MinigameRecord{2, 1, 0, 1, 83}));
    EXPECT_EQ(stats.Minigame(eMinigame::AIRHOCKEY), (PlayStats::MinigameRecord{1, 0, 0, 1, 6}));
    EXPECT_EQ(stats.Minigame(eMinigame::TICTACTOE), (PlayStats::MinigameRecord{1, 0, 1, 0, 0}));
    EXPECT_EQ(stats.Minigame(eMinigame::JUMP).played, 0);
    const auto days = stats.LastDays();
    // The last entry is today. The first flush falls on the day before, where 90.5 seconds read as
    // 90.
    EXPECT_EQ(days[PlayStats::kDaysKept - 2], 90);
    EXPECT_EQ(days[PlayStats::kDaysKept - 1], 10);
    EXPECT_EQ(stats.TodaySeconds(), 10);
}

TEST_F(PlayStatsTest, OnlyTheLastFortnightIsKeptAndAClockMovedBackAddsToItsOwnDay) {
    PlayStats& stats = PlayStats::Instance();
    // Twenty-one days of a minute each, more than a fortnight, so the oldest have to drop out.
    for (int back = 20; back >= 0; --back) {
        PlayClock::SetTodayForTests(kToday - back);
        stats.AddPlayTime(60.0);
    }
    PlayClock::SetTodayForTests(kToday);
    auto days = stats.LastDays();
    for (const int seconds : days) EXPECT_EQ(seconds, 60);
    // The clock goes back three days: that day gets the time, today keeps its own.
    PlayClock::SetTodayForTests(kToday - 3);
    stats.AddPlayTime(120.0);
    PlayClock::SetTodayForTests(kToday);
    days = stats.LastDays();
    // Today is at kDaysKept - 1, so three days back is kDaysKept - 4: 60 + 120 = 180.
    EXPECT_EQ(days[PlayStats::kDaysKept - 4], 180);
    EXPECT_EQ(days.back(), 60);
    // A minute under way is shown before it is saved.
    stats.AddPlayTime(30.0);
    EXPECT_EQ(stats.TodaySeconds(), 90);
}

TEST_F(PlayStatsTest, ADamagedFileIsKeptAsideAndCountingStartsAgain) {
    // Text that is no JSON, a wrong outer type, an unknown version and raw control bytes.
    for (const char* damaged : {"{not json", "[]", "{\"version\": 99}", "\x01\x02\x03"}) {
        SCOPED_TRACE(damaged);
        WriteFileBytes(File(), damaged);
        PlayStats& stats = PlayStats::Instance();
        stats.Load();
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_FALSE(AtomicFile::KeptAside(File()).empty());
        EXPECT_EQ(stats.Minigame(eMinigame::RACING).played, 0);
        stats.MinigameEnded(eMinigame::RACING, eOutcome::WON, 80);
        // No Flush() is called: the end of a minigame writes the file by itself.
        EXPECT_TRUE(std::filesystem::exists(File()));
        stats.Clear();
    }
}

TEST_F(PlayStatsTest, ValuesReadAreBoundedToWhatTheGameKeeps) {
    // Level 400 comes down to 30, and the unknown world reads as 0. The negative count, the huge
    // one and the text give 0, 0 and -1, and the day's seconds are cut to kSecondsPerDay.
    WriteFileBytes(File(), R"({"version":1,"worlds":{"Classic":{"lastLevel":400},"Elsewhere":{"lastLevel":2}},
        "minigames":{"jump":{"played":-5,"won":1e30,"best":"far"}},
        "days":[{"day":)" + std::to_string(kToday) +
                               R"(,"seconds":999999}]})");
    PlayStats& stats = PlayStats::Instance();
    stats.Load();
    EXPECT_EQ(stats.LastLevel("Classic"), 30);
    EXPECT_EQ(stats.LastLevel("Elsewhere"), 0);
    EXPECT_EQ(stats.Minigame(eMinigame::JUMP), (PlayStats::MinigameRecord{0, 0, 0, 0, -1}));
    EXPECT_EQ(stats.TodaySeconds(), PlayStats::kSecondsPerDay);
}
}  // namespace
