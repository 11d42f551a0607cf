#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct LogLine final {
    bool isError = false;
    std::string text;
};

// The game's log: plain lines, ordinary or error. Every line is kept in memory (tests read
// them), echoed to stderr and appended to the log file once one is opened.
class Log final {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    static const std::vector<LogLine>& Lines();
    // True when any line contains the given text.
    static bool Contains(std::string_view text);
    static void Clear();

    static void OpenFile(const std::filesystem::path& path);
    static void CloseFile();
    static void SetEcho(bool echoToStderr);

private:
    static void Write(bool isError, std::string_view text);
};
