#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

struct LogLine final {
    bool isError = false;
    std::string text;
};

// The game's log: plain lines, ordinary or error. The last kMaxLinesInMemory lines are kept
// in memory (tests read them); every line is echoed to stderr and appended to the log file
// once one is opened, which stays within RotatingFile::kMaxBytes (two old files kept).
class Log final {
public:
    // Longer lines are cut to this many bytes, so that the lines kept are bounded too.
    static constexpr std::size_t kMaxLineBytes = 8 * 1024;
    static constexpr std::size_t kMaxLinesInMemory = 2000;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // A line for tests of the whole program ("Trace: " and the text), written only while
    // tracing is on (--trace): what a screen shows that no other line says, such as where the
    // key focus went, so that a test driving a real window can wait for it.
    static void Trace(std::string_view text);
    static void SetTracing(bool on);
    static bool Tracing();

    // The last kMaxLinesInMemory lines, oldest first.
    static const std::deque<LogLine>& Lines();
    // True when any line contains the given text.
    static bool Contains(std::string_view text);
    static void Clear();

    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEcho(bool echoToStderr);

private:
    static void Write(bool isError, std::string_view text);
};
