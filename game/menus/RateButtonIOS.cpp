/*
 * Stores the time of the first start as text in the preferences and measures the days since then.
 * OnStart either writes that text or parses it back into startDate, which GetDaysPassed needs:
 * before OnStart, or with unreadable text, it returns 0.
 */
#include "game/menus/RateButtonIOS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"

#include <array>
#include <string>

namespace {
constexpr const char* kDateKey = "DateInitialized";
// The locale's own date and time representation.
constexpr const char* kDateFormat = "%c";
}  // namespace

ClassWide<std::optional<std::time_t>> RateButtonIOS::startDate;
ClassWide<std::optional<std::time_t>> RateButtonIOS::today;

void RateButtonIOS::OnStart() {
    if (!Prefs::HasKey(kDateKey)) {
        startDate = std::time(nullptr);
        Prefs::SetString(kDateKey, FormatDate(*startDate.Get()));
        return;
    }
    startDate = ParseDate(Prefs::GetString(kDateKey));
}

void RateButtonIOS::HideButton() { gameObject().SetActive(false); }

double RateButtonIOS::GetDaysPassed() {
    today = std::time(nullptr);
    if (!startDate.Get()) return 0.0;
    constexpr double kSecondsPerDay = 86400.0;
    // Fractions are kept: 36 hours are 129600 seconds, or 1.5 days.
    return std::difftime(*today.Get(), *startDate.Get()) / kSecondsPerDay;
}

std::string RateButtonIOS::FormatDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    std::array<char, 128> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), kDateFormat, &local);
    return {text.data(), length};
}

std::optional<std::time_t> RateButtonIOS::ParseDate(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), kDateFormat, &local);
    // Text left over after a full date also counts as unreadable.
    if (end == nullptr || *end != '\0') return std::nullopt;
    // Lets mktime find out whether daylight saving time held on that date; a fixed 0 would shift a
    // summer date by an hour.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1)) return std::nullopt;
    return moment;
}
