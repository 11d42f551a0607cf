#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

#include <ctime>
#include <optional>

// Sits on a rate button and remembers when the game was first launched, in
// "DateInitialized", written once in the current locale's date and time format.
class RateButtonIOS final : public Behaviour {
public:
    int numOfRates = 0;
    // Unset when the stored text cannot be read back (the locale changed since).
    static ClassWide<std::optional<std::time_t>> startDate;
    static ClassWide<std::optional<std::time_t>> today;

    void OnStart() override;
    void HideButton();
    // Days from the first launch to now; 0 while the first launch is unknown.
    static double GetDaysPassed();

    // The date as the locale writes it, and read back; nothing when the text is no date.
    static std::string FormatDate(std::time_t moment);
    static std::optional<std::time_t> ParseDate(const std::string& text);
};
