/*
 * Counts days from 1970-01-01 and turns them into dates and back by integer arithmetic. Today
 * takes a fixed test day first and otherwise hands the system's local date to DayNumberOf; DateOf
 * is the inverse of that method. Whether the window shows is a flag set from outside.
 */
#include "engine/platform/PlayClock.h"

#include "engine/core/Engine.h"

#include <ctime>

namespace {
struct PlayClockState {
    std::optional<int> fixedToday;
    bool windowShown = true;
};
EngineState<PlayClockState> playClock;
}  // namespace

int PlayClock::Today() {
    if (playClock->fixedToday) return *playClock->fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return DayNumberOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void PlayClock::SetTodayForTests(std::optional<int> day) { playClock->fixedToday = day; }

bool PlayClock::WindowShown() { return playClock->windowShown; }

void PlayClock::SetWindowShown(bool shown) { playClock->windowShown = shown; }

// The proleptic Gregorian calendar counted in 400-year eras, which repeat exactly.
int PlayClock::DayNumberOf(int year, int month, int day) {
    // The year is taken to start in March, so a leap day falls at its end and shifts no later
    // month.
    const int y = month <= 2 ? year - 1 : year;
    // Division cuts toward zero, so negative years are lowered first: -1 gives (-1 - 399) / 400 =
    // -1.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the era is 4 and the day in it 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

PlayClock::Date PlayClock::DateOf(int dayNumber) {
    const int z = dayNumber + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const int month = shifted < 10 ? shifted + 3 : shifted - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    // 1970-01-01 was a Thursday.
    const int weekday = ((dayNumber % 7) + 7 + 4) % 7;
    return Date{year, month, day, weekday};
}
