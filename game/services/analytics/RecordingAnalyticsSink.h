#pragma once

#include "game/services/analytics/AnalyticsSink.h"

#include <vector>

// Keeps every event in order, for tests and headless journeys to read.
class RecordingAnalyticsSink final : public AnalyticsSink {
public:
    void CustomEvent(const AnalyticsEvent& event) override { events.push_back(event); }

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    void Clear() { events.clear(); }

private:
    std::vector<AnalyticsEvent> events;
};
