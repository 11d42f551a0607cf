#include "game/services/analytics/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <fstream>

void JsonLinesAnalyticsSink::CustomEvent(const AnalyticsEvent& event) {
    const std::filesystem::path path = FilePath();
    // Opened per event: events are rare, and each line is on disk once the call returns.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << ToJsonLine(event) << '\n';
    file.flush();
    if (!file) Log::Error("Analytics event not written to " + path.string());
}

std::filesystem::path JsonLinesAnalyticsSink::FilePath() { return Platform::DataFolder() / "events.jsonl"; }

std::string JsonLinesAnalyticsSink::ToJsonLine(const AnalyticsEvent& event) {
    const nlohmann::json line = {{"event", event.name}, {"parameters", event.parameters}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
