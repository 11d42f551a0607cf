/*
 * Answers how much play is left today from the preferences plus the seconds still gathering in
 * unsavedSeconds. Current reads the stored day and settles which day the counts belong to; each
 * change takes that copy, alters it and hands it to Store. Granting and lifting flush first, so
 * that gathered time is in the counts they change.
 */
#include "game/services/stats/PlayTimeLimit.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/PlayClock.h"
#include "game/services/PreferenceKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr double kSaveEverySeconds = 60.0;
// Day numbers a clock can sensibly give: 1970 to about 4700.
constexpr int kMaxDayNumber = 1'000'000;

int StoredSeconds(std::string_view key) { return std::clamp(Prefs::GetInt(key, 0), 0, kSecondsPerDay); }

int StoredDay() { return std::clamp(Prefs::GetInt(PreferenceKeys::kPlayLimitDay, 0), 0, kMaxDayNumber); }
}  // namespace

int PlayTimeLimit::ChoiceNearest(int minutes) {
    // Only 0 or less means off. The search below starts at the shortest real limit, so even 1
    // minute becomes 15, not 0.
    if (minutes <= 0) return 0;
    int nearest = kChoices[1];
    for (const int choice : kChoices) {
        // The strict comparison together with the ascending kChoices gives ties to the shorter
        // limit: 75 is 15 away from both 60 and 90 and becomes 60.
        if (choice > 0 && std::abs(choice - minutes) < std::abs(nearest - minutes)) nearest = choice;
    }
    return nearest;
}

int PlayTimeLimit::Minutes() { return ChoiceNearest(Prefs::GetInt(PreferenceKeys::kSettingsPlayLimit, 0)); }

void PlayTimeLimit::SetMinutes(int minutes) {
    Prefs::SetInt(PreferenceKeys::kSettingsPlayLimit, ChoiceNearest(minutes));
}

PlayTimeLimit::Day PlayTimeLimit::Current() {
    Day stored{StoredDay(), StoredSeconds(PreferenceKeys::kPlayLimitUsedSeconds),
               StoredSeconds(PreferenceKeys::kPlayLimitExtraSeconds),
               Prefs::GetInt(PreferenceKeys::kPlayLimitLifted, 0) != 0};
    const int today = PlayClock::Today();
    if (today > stored.day) return Day{today, 0, 0, false};
    // Kept at the next write, which moves the counts to today's date for good.
    if (today < stored.day - kClockErrorDays) stored.day = today;
    return stored;
}

void PlayTimeLimit::Store(const Day& day) {
    const auto keep = [](std::string_view key, int value) {
        // A missing key reads as 0, so without HasKey a value of 0 would never be written for the
        // first time.
        if (Prefs::GetInt(key, 0) != value || !Prefs::HasKey(key)) Prefs::SetInt(key, value);
    };
    // Read before the writes below replace it.
    const int storedDay = StoredDay();
    if (day.day < storedDay - kClockErrorDays) {
        Log::Info("The play-time limit's day " + std::to_string(storedDay) + " is over a year after the " +
                  "clock's day " + std::to_string(day.day) + "; its play time moves to today");
    }
    keep(PreferenceKeys::kPlayLimitDay, day.day);
    keep(PreferenceKeys::kPlayLimitUsedSeconds, day.usedSeconds);
    keep(PreferenceKeys::kPlayLimitExtraSeconds, day.extraSeconds);
    keep(PreferenceKeys::kPlayLimitLifted, day.lifted ? 1 : 0);
}

void PlayTimeLimit::AddPlayTime(double seconds) {
    if (!(seconds > 0.0) || seconds > kSecondsPerDay) return;
    // Taken before the seconds are added, so the early flush happens once as the limit is crossed
    // and not on each later frame.
    const bool wasUp = TimeUp();
    unsavedSeconds = unsavedSeconds.Get() + seconds;
    // Kept at once when the time runs out, so that a restart straight away still rests.
    if (unsavedSeconds.Get() >= kSaveEverySeconds || (!wasUp && TimeUp())) Flush();
}

void PlayTimeLimit::Flush() {
    const double whole = std::floor(unsavedSeconds.Get());
    if (whole < 1.0) return;
    unsavedSeconds = unsavedSeconds.Get() - whole;
    // The day is settled at the write, so seconds gathered across midnight go to the new day's
    // fresh counts.
    Day day = Current();
    day.usedSeconds = std::min(day.usedSeconds + static_cast<int>(whole), kSecondsPerDay);
    Store(day);
}

double PlayTimeLimit::UsedSeconds() { return Current().usedSeconds + unsavedSeconds.Get(); }

bool PlayTimeLimit::HasAllowance() { return Minutes() > 0 && !Current().lifted; }

int PlayTimeLimit::AllowedSeconds() { return Minutes() * 60 + Current().extraSeconds; }

// HasAllowance comes first because a limit that is off allows 0 seconds, which any use would
// reach.
bool PlayTimeLimit::TimeUp() { return HasAllowance() && UsedSeconds() >= AllowedSeconds(); }

void PlayTimeLimit::GrantMoreMinutes() {
    Flush();
    if (Minutes() == 0) return;
    Day day = Current();
    // From now: a level finished past the limit does not eat into the time granted.
    const int allowed = std::max(Minutes() * 60 + day.extraSeconds, day.usedSeconds) + kMoreMinutes * 60;
    // Only the part above the limit is stored. With a limit of 30 minutes and 2000 seconds used,
    // allowed is 2000 + 900 = 2900 and the extra is 1100; with 600 used it is 1800 + 900 = 2700
    // and the extra is 900.
    day.extraSeconds = std::clamp(allowed - Minutes() * 60, 0, kSecondsPerDay);
    Store(day);
    Log::Info("A grown-up gave " + std::to_string(kMoreMinutes) + " more minutes of play today");
}

void PlayTimeLimit::LiftForToday() {
    Flush();
    Day day = Current();
    // Nothing resets this flag by hand: Current returns a day without it once the date moves on.
    day.lifted = true;
    Store(day);
    Log::Info("A grown-up lifted the play-time limit for today");
}
