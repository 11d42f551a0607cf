/*
 * Checks the daily play limit: which minutes a stored setting gives, how more minutes extend the
 * day, and which day the counts belong to when the date changes. The fixture fixes today's date
 * and sets a 30-minute limit; tests then add play time and ask TimeUp(). Where a test reads the
 * stored day after adding time, Flush() comes first.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/PlayClock.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/stats/PlayTimeLimit.h"

#include <gtest/gtest.h>

namespace {
// 2027-01-04.
const int kToday = PlayClock::DayNumberOf(2027, 1, 4);

class PlayTimeLimitTest : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        PlayClock::SetTodayForTests(kToday);
        Log::Clear();
        PlayTimeLimit::SetMinutes(30);
    }
};
}  // namespace

TEST(PlayTimeLimitChoice, AStoredValueReadsAsTheNearestChoice) {
    const Engine engine;
    struct Case {
        int stored;
        int read;
    };
    // 75 lies midway between 60 and 90 and reads as the lower. 1 and 7 read as 15 although 0 is
    // nearer, so a small positive value does not turn the limit off. 50 is 5 away from 45, and 53
    // is 7 away from 60.
    for (const Case& value :
         {Case{0, 0}, Case{-5, 0}, Case{1, 15}, Case{7, 15}, Case{15, 15}, Case{50, 45}, Case{53, 60},
          Case{75, 60}, Case{90, 90}, Case{1000, 120}, Case{2147483647, 120}, Case{-2147483647 - 1, 0}}) {
        SCOPED_TRACE(value.stored);
        Prefs::SetInt(PreferenceKeys::kSettingsPlayLimit, value.stored);
        EXPECT_EQ(PlayTimeLimit::Minutes(), value.read);
    }
    EXPECT_EQ(PlayTimeLimit::Minutes(), 0) << "off by default";
}

TEST_F(PlayTimeLimitTest, MoreMinutesCountFromTheChoiceAndTheLimitCanChangeDuringTheDay) {
    // A level finished two minutes past the limit.
    PlayTimeLimit::AddPlayTime(32 * 60.0);
    ASSERT_TRUE(PlayTimeLimit::TimeUp());
    PlayTimeLimit::GrantMoreMinutes();
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
    // One second short of the grant; the next second reaches it exactly, and that already counts
    // as up.
    PlayTimeLimit::AddPlayTime(PlayTimeLimit::kMoreMinutes * 60.0 - 1.0);
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
    PlayTimeLimit::AddPlayTime(1.0);
    EXPECT_TRUE(PlayTimeLimit::TimeUp());
    // Counted from the 32 minutes used, not from the limit of 30, so the two minutes over do not
    // eat into the grant.
    EXPECT_EQ(PlayTimeLimit::AllowedSeconds(), (32 + PlayTimeLimit::kMoreMinutes) * 60);

    PlayTimeLimit::SetMinutes(60);
    EXPECT_FALSE(PlayTimeLimit::TimeUp()) << "a longer limit gives the difference at once";
    PlayTimeLimit::SetMinutes(0);
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
    PlayTimeLimit::GrantMoreMinutes();
    PlayTimeLimit::SetMinutes(15);
    EXPECT_TRUE(PlayTimeLimit::TimeUp()) << "more minutes while the limit is off add nothing";
}

TEST_F(PlayTimeLimitTest, ADaysCountsStayWithItWhenTheDateGoesBack) {
    PlayTimeLimit::AddPlayTime(20 * 60.0);
    PlayTimeLimit::Flush();
    PlayClock::SetTodayForTests(kToday - 1);
    EXPECT_DOUBLE_EQ(PlayTimeLimit::UsedSeconds(), 20 * 60.0);
    // The 20 minutes still count, so 10 more meet the limit of 30 exactly; a fresh start on the
    // earlier date would give only 10.
    PlayTimeLimit::AddPlayTime(10 * 60.0);
    EXPECT_TRUE(PlayTimeLimit::TimeUp()) << "the earlier date adds to the later day's time";
    PlayClock::SetTodayForTests(kToday);
    EXPECT_TRUE(PlayTimeLimit::TimeUp());
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kPlayLimitDay), kToday);

    PlayClock::SetTodayForTests(kToday + 1);
    EXPECT_DOUBLE_EQ(PlayTimeLimit::UsedSeconds(), 0.0) << "local midnight starts a new day";
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
}

// A clock once set far ahead must not hold the limit's day there: the counts come back to
// today's date, and the day after it is a new day again.
TEST_F(PlayTimeLimitTest, ADayMoreThanAYearAheadIsAClockErrorAndItsCountsMoveToToday) {
    PlayClock::SetTodayForTests(kToday + 3 * 365);
    PlayTimeLimit::AddPlayTime(30 * 60.0);
    ASSERT_TRUE(PlayTimeLimit::TimeUp());
    PlayClock::SetTodayForTests(kToday);
    EXPECT_TRUE(PlayTimeLimit::TimeUp()) << "the time used goes with the corrected date";
    PlayTimeLimit::AddPlayTime(5.0);
    PlayTimeLimit::Flush();
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kPlayLimitDay), kToday);
    EXPECT_TRUE(Log::Contains("its play time moves to today"));
    PlayClock::SetTodayForTests(kToday + 1);
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
}

TEST_F(PlayTimeLimitTest, StoredCountsOutOfRangeAreBounded) {
    Prefs::SetInt(PreferenceKeys::kPlayLimitDay, kToday);
    Prefs::SetInt(PreferenceKeys::kPlayLimitUsedSeconds, -500);
    Prefs::SetInt(PreferenceKeys::kPlayLimitExtraSeconds, 2147483647);
    EXPECT_DOUBLE_EQ(PlayTimeLimit::UsedSeconds(), 0.0);
    // The extra time is cut to one day: 1800 + 86400 = 88200 seconds.
    EXPECT_EQ(PlayTimeLimit::AllowedSeconds(), 30 * 60 + 24 * 60 * 60);
    // The two ends of int: for the smaller one, a plain subtraction of today's day number would
    // overflow. In both cases the stored day must be replaced by today.
    for (const int day : {2147483647, -2147483647 - 1}) {
        Prefs::SetInt(PreferenceKeys::kPlayLimitDay, day);
        Prefs::SetInt(PreferenceKeys::kPlayLimitUsedSeconds, 600);
        PlayTimeLimit::AddPlayTime(1.5);
        PlayTimeLimit::Flush();
        EXPECT_EQ(Prefs::GetInt(PreferenceKeys::kPlayLimitDay), kToday);
    }
}
