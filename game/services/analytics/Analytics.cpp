/*
 * Passes content-selection events to one shared sink, which is created on first use when none has
 * been set.
 */
#include "game/services/analytics/Analytics.h"

#include "game/services/analytics/JsonLinesAnalyticsSink.h"

#include <string>

ClassWide<std::unique_ptr<AnalyticsSink>> Analytics::sink;

void Analytics::SelectContent(std::string_view key, std::string_view value) {
    Sink().CustomEvent(AnalyticsEvent{std::string(kSelectContent), {{std::string(key), std::string(value)}}});
}

void Analytics::SetSink(std::unique_ptr<AnalyticsSink> newSink) { sink = std::move(newSink); }

RecordingAnalyticsSink& Analytics::StartRecording() {
    auto recording = std::make_unique<RecordingAnalyticsSink>();
    // Taken before the move, which leaves the local pointer null.
    RecordingAnalyticsSink& record = *recording;
    sink = std::move(recording);
    return record;
}

// Only destroys the current sink; the next event makes the default one through Sink.
void Analytics::Reset() { sink.Get().reset(); }

AnalyticsSink& Analytics::Sink() {
    if (!sink.Get()) sink = std::make_unique<JsonLinesAnalyticsSink>();
    return *sink.Get();
}
