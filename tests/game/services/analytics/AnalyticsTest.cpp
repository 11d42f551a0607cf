/*
 * Checks the events that Analytics sends on, both as recorded objects and as lines of text in
 * events.jsonl. One test reads them back from a recording sink, two let the default sink write
 * into the data folder of a TestApp, and one hands awkward texts straight to the line formatter.
 * The tests that go through Analytics share its static state, so they choose the sink, by
 * StartRecording or Reset, before sending an event.
 */
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/JsonLinesAnalyticsSink.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    // Binary mode leaves a carriage return in the line, so a wrong line ending would show in the
    // comparison. A file that cannot be opened gives an empty list.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST(Analytics, SelectContentCarriesExactlyOneKeyAndValue) {
    TestApp app;
    RecordingAnalyticsSink& record = Analytics::StartRecording();
    Analytics::SelectContent("theme_button_clicked", "easy_classic");
    Analytics::SelectContent("Classic_level_selected", "Level 7");
    const std::vector<AnalyticsEvent> expected = {
        {"SelectContent", {{"theme_button_clicked", "easy_classic"}}},
        {"SelectContent", {{"Classic_level_selected", "Level 7"}}},
    };
    EXPECT_EQ(record.Events(), expected);
    // The reset waits until after the comparison, because `record` only refers to a sink this test
    // does not own.
    Analytics::Reset();
}

TEST(Analytics, DefaultSinkAppendsOneJsonLinePerEventInTheDataFolder) {
    TestApp app;
    Analytics::Reset();
    const std::filesystem::path path = Platform::DataFolder() / "events.jsonl";
    {
        // A line from an earlier run is already in the file, so a sink that truncated on opening
        // would fail the comparison below.
        std::ofstream earlier(path);
        earlier << R"({"event":"SelectContent","parameters":{"earlier":"run"}})" << '\n';
    }
    Analytics::SelectContent("menu_button_clicked", "game_icon");
    Analytics::SelectContent("minigame_selected", "Game1RacingScene");
    EXPECT_EQ(ReadLines(path),
              (std::vector<std::string>{
                  R"({"event":"SelectContent","parameters":{"earlier":"run"}})",
                  R"({"event":"SelectContent","parameters":{"menu_button_clicked":"game_icon"}})",
                  R"({"event":"SelectContent","parameters":{"minigame_selected":"Game1RacingScene"}})",
              }));
}

TEST(Analytics, JsonLinesStayWellFormedWhateverTheTexts) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
        // Differs from `value` only for broken UTF-8: the byte FF comes back as U+FFFD, which is
        // the three bytes EF BF BD.
        std::string parsedValue;
    };
    const std::vector<Case> cases = {
        {"quotes", "say \"hi\"", "\"quoted\"", "\"quoted\""},
        {"backslashes", "a\\b", "C:\\path\\", "C:\\path\\"},
        {"line breaks", "two\nlines", "tab\there\r\n", "tab\there\r\n"},
        {"control characters", "bell", std::string("\x01\x1f", 2), std::string("\x01\x1f", 2)},
        {"accented letters", "Äpfel", "café", "café"},
        {"broken UTF-8 replaced", "bad", "ok\xff", "ok\xef\xbf\xbd"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string line =
            JsonLinesAnalyticsSink::ToJsonLine({"SelectContent", {{test.key, test.value}}});
        // A raw line break inside an event would split it in two for a reader that goes line by
        // line, as ReadLines does.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Asserted before parsing, since parse throws on malformed text and the offending line
        // would not be shown.
        ASSERT_TRUE(nlohmann::json::accept(line)) << line;
        const nlohmann::json parsed = nlohmann::json::parse(line);
        EXPECT_EQ(parsed.at("event"), "SelectContent");
        ASSERT_EQ(parsed.at("parameters").size(), 1U);
        EXPECT_EQ(parsed.at("parameters").begin().key(), test.key);
        EXPECT_EQ(parsed.at("parameters").begin().value(), test.parsedValue);
    }
}

TEST(Analytics, UnwritableFileIsLoggedAndTheGameGoesOn) {
    TestApp app;
    Analytics::Reset();
    // A folder at the file's name is moved aside and the event still written.
    std::filesystem::create_directories(Platform::DataFolder() / "events.jsonl");
    Analytics::SelectContent("menu_button_clicked", "info_button");
    EXPECT_TRUE(Log::Contains("events.jsonl is a folder"));
    EXPECT_TRUE(std::filesystem::is_regular_file(Platform::DataFolder() / "events.jsonl"));
    // The absence matters for the last check too: the message found there can only come from the
    // second event.
    EXPECT_FALSE(Log::Contains("Analytics event not written to"));
    // With no folder to write in, the event is lost with a log line.
    std::filesystem::remove_all(Platform::DataFolder());
    Analytics::SelectContent("menu_button_clicked", "info_button");
    EXPECT_TRUE(Log::Contains("Analytics event not written to"));
}
