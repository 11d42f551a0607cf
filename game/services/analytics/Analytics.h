#pragma once

#include "engine/core/ClassWide.h"
#include "game/services/analytics/AnalyticsSink.h"
#include "game/services/analytics/RecordingAnalyticsSink.h"

#include <memory>
#include <string_view>

// The game's analytics. Every event is "SelectContent" with exactly one key and its value,
// sent from a button's action before any scene change it makes.
class Analytics final {
public:
    static constexpr std::string_view kSelectContent = "SelectContent";

    static void SelectContent(std::string_view key, std::string_view value);

    // Events go to this sink from now on; null restores the default JSON-lines file.
    static void SetSink(std::unique_ptr<AnalyticsSink> sink);
    // Replaces the sink with a fresh recording one and returns it; it lives until the
    // next SetSink, StartRecording or Reset.
    static RecordingAnalyticsSink& StartRecording();
    // Back to the default sink.
    static void Reset();

private:
    static AnalyticsSink& Sink();

    static ClassWide<std::unique_ptr<AnalyticsSink>> sink;
};
