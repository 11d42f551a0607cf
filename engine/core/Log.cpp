#include "engine/core/Log.h"

#include "engine/core/Engine.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {
struct LogState {
    std::vector<LogLine> lines;
    std::ofstream file;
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
    if (logState->file.is_open()) logState->file << prefix << text << '\n' << std::flush;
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
    logState->file.open(path, std::ios::app);
    if (!logState->file.is_open()) Write(true, "Cannot open log file " + path.string());
}

void Log::CloseFile() {
    if (logState->file.is_open()) logState->file.close();
}

void Log::SetEcho(bool echoToStderr) { logState->echo = echoToStderr; }
