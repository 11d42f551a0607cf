#pragma once

#include <optional>

// What play time is counted by: the local calendar day and whether the game can be seen.
// Game code asks here and never reads the system clock, so that tests can move the day.
class PlayClock final {
public:
    // Days since 1970-01-01 in the local calendar; the day changes at local midnight.
    static int Today();
    // Tests fix the day (nullopt goes back to the system's clock).
    static void SetTodayForTests(std::optional<int> day);

    // False while the window is minimised or hidden (in the browser: the page is not
    // visible). A run without a window counts as shown.
    static bool WindowShown();
    static void SetWindowShown(bool shown);

    struct Date {
        int year;
        int month;    // 1-12
        int day;      // 1-31
        int weekday;  // 0 Sunday to 6 Saturday
    };
    static Date DateOf(int dayNumber);
    static int DayNumberOf(int year, int month, int day);
};
