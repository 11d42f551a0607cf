#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/RotatingFile.h"

#include <iostream>
#include <mutex>

namespace {
struct LogState {
    // Lines may come from the threads that make and keep pictures too.
    std::mutex writing;
    std::deque<LogLine> lines;
    RotatingFile file;
    bool echo = true;
    bool tracing = false;
};
EngineState<LogState> logState;
}  // namespace

void Log::Info(std::string_view text) { Write(false, text); }

void Log::Error(std::string_view text) { Write(true, text); }

void Log::Trace(std::string_view text) {
    if (logState->tracing) Write(false, "Trace: " + std::string(text));
}

void Log::SetTracing(bool on) { logState->tracing = on; }

bool Log::Tracing() { return logState->tracing; }

void Log::Write(bool isError, std::string_view text) {
    const std::string line(text.substr(0, kMaxLineBytes));
    const std::lock_guard lock(logState->writing);
    logState->lines.push_back({isError, line});
    if (logState->lines.size() > kMaxLinesInMemory) logState->lines.pop_front();
    const char* prefix = isError ? "ERROR " : "";
#if defined(__EMSCRIPTEN__)
    // In the browser, stdout is the console's log and stderr its errors.
    if (logState->echo) (isError ? std::cerr : std::cout) << prefix << line << '\n';
#else
    if (logState->echo) std::cerr << prefix << line << '\n';
#endif
    if (logState->file.IsOpen()) {
        // A failed write (a full disk, a size limit) cannot itself be logged; the line is
        // still in memory and on stderr.
        static_cast<void>(logState->file.Append(prefix + line + '\n'));
    }
}

const std::deque<LogLine>& Log::Lines() { return logState->lines; }

bool Log::Contains(std::string_view text) {
    for (const LogLine& line : logState->lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() { logState->lines.clear(); }

void Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
#if defined(__EMSCRIPTEN__)
    // The browser's console is the log; a file would only grow in the page's storage.
    static_cast<void>(path);
#else
    // Appended without following a link, so that a link planted at the log's name cannot
    // send the game's lines to a file outside its folder.
    if (!logState->file.Open(path)) Write(true, "Cannot open log file " + path.string());
#endif
}

void Log::CloseFile() { logState->file.Close(); }

void Log::SetEcho(bool echoToStderr) { logState->echo = echoToStderr; }
