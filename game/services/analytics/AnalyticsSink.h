#pragma once

#include "game/services/analytics/AnalyticsEvent.h"

// Where analytics events go: the analytics service's client, a file on the desktop, a
// record in tests.
class AnalyticsSink {
public:
    AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;
    virtual ~AnalyticsSink() = default;

    virtual void CustomEvent(const AnalyticsEvent& event) = 0;
};
