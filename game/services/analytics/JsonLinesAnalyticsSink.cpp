/*
 * Appends each analytics event as a line of JSON to a file in the data folder, logging an error
 * when that fails.
 */
#include "game/services/analytics/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

void JsonLinesAnalyticsSink::CustomEvent(const AnalyticsEvent& event) {
    const std::filesystem::path path = FilePath();
    // Opened per event: events are rare, and each line is on disk once the call returns.
    RotatingFile file;
    const bool written = file.Open(path) && file.Append(ToJsonLine(event) + '\n');
    // Close stands first so that it runs even after a failed open or append; the other order would
    // skip it.
    if (!(file.Close() && written)) Log::Error("Analytics event not written to " + path.string());
}

std::filesystem::path JsonLinesAnalyticsSink::FilePath() { return Platform::DataFolder() / "events.jsonl"; }

std::string JsonLinesAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    const nlohmann::json line = {{"event", event.name}, {"parameters", event.parameters}};
    // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
