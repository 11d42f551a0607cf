#pragma once

#include <map>
#include <string>

// One custom event as the analytics service takes it: a name and text keys to text values.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};
