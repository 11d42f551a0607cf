#pragma once

#include "game/services/analytics/AnalyticsSink.h"

#include <filesystem>

// The desktop's analytics: each event appended as one JSON object on its own line of
// events.jsonl in the data folder, e.g. {"event":"SelectContent","parameters":{"k":"v"}}.
// The file stays within RotatingFile::kMaxBytes, with two old files kept.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    void CustomEvent(const AnalyticsEvent& event) override;

    static std::filesystem::path FilePath();
    // The event as one line of JSON, without the line end. Texts that are not UTF-8 have
    // their bad bytes replaced rather than losing the event.
    static std::string ToJsonLine(const AnalyticsEvent& event);
};
