#pragma once

#include "engine/core/ClassWide.h"

#include <array>

// The grown-up's daily play-time limit. The time the game is shown counts against the day
// it belongs to, kept in the preferences with what a grown-up granted on that day, so that
// a restart on the same day finds the time used. The day changes at local midnight. When the
// clock is set back, the counts stay with the later day until the clock passes it again, so
// that no day's time is lost and setting the clock back and forth opens no new allowance.
// Only a day more than a year ahead of the clock is taken for a clock that was wrong: its
// counts move to today's date, so that the limit does not wait for that day.
class PlayTimeLimit final {
public:
    // The choices of the settings, in minutes a day; 0 is no limit, the default.
    static constexpr std::array<int, 7> kChoices = {0, 15, 30, 45, 60, 90, 120};
    static constexpr int kMoreMinutes = 15;
    static constexpr int kClockErrorDays = 366;

    // The chosen limit in minutes (0 off); a stored value that is not a choice is read as the
    // nearest one (ties to the shorter), and a stored value of 0 or less as off.
    static int Minutes();
    static void SetMinutes(int minutes);
    [[nodiscard]] static int ChoiceNearest(int minutes);

    // Adds seconds of time shown (PlayTimeCounter calls it each frame); kept once a minute
    // has gathered and at the moment the day's time runs out.
    static void AddPlayTime(double seconds);
    // Keeps the time not yet written (at a scene change, on quit).
    static void Flush();

    // Seconds counted on the limit's day, and what that day allows (the limit with what a
    // grown-up added); no allowance while the limit is off or lifted for the day.
    [[nodiscard]] static double UsedSeconds();
    [[nodiscard]] static bool HasAllowance();
    [[nodiscard]] static int AllowedSeconds();
    // True when the day's allowance is used: the game shows the rest screen at its next
    // scene change.
    [[nodiscard]] static bool TimeUp();

    // What a grown-up chooses behind the gate: kMoreMinutes from now, or no limit until the
    // next day.
    static void GrantMoreMinutes();
    static void LiftForToday();

private:
    struct Day {
        int day = 0;
        int usedSeconds = 0;
        int extraSeconds = 0;
        bool lifted = false;
    };
    // The counts of the limit's day as the clock now has it: fresh on a later date, the
    // stored ones otherwise (moved to today when they are a clock error's). Reads only.
    static Day Current();
    // Writes what changed.
    static void Store(const Day& day);

    static inline ClassWide<double> unsavedSeconds{0.0};
};
