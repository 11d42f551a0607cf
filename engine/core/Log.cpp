#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeFile.h"

#include <fcntl.h>

#include <iostream>

namespace {
struct LogState {
    std::vector<LogLine> lines;
    SafeFile::Descriptor file;
    bool echo = true;
};
EngineState<LogState> logState;
}  // namespace

void Log::Info(std::string_view text) { Write(false, text); }

void Log::Error(std::string_view text) { Write(true, text); }

void Log::Write(bool isError, std::string_view text) {
    logState->lines.push_back({isError, std::string(text)});
    const char* prefix = isError ? "ERROR " : "";
    if (logState->echo) std::cerr << prefix << text << '\n';
    if (logState->file.IsOpen()) {
        // A failed write (a full disk, a size limit) cannot itself be logged; the line is
        // still in memory and on stderr.
        static_cast<void>(SafeFile::WriteAll(logState->file.Get(), prefix + std::string(text) + '\n'));
    }
}

const std::vector<LogLine>& Log::Lines() { return logState->lines; }

bool Log::Contains(std::string_view text) {
    for (const LogLine& line : logState->lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() { logState->lines.clear(); }

void Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    // Appended without following a link, so that a link planted at the log's name cannot
    // send the game's lines to a file outside its folder.
    logState->file = SafeFile::OpenOwn(path, O_WRONLY | O_APPEND | O_CREAT);
    if (!logState->file.IsOpen()) Write(true, "Cannot open log file " + path.string());
}

void Log::CloseFile() { logState->file.Close(); }

void Log::SetEcho(bool echoToStderr) { logState->echo = echoToStderr; }
