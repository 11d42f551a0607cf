/*
 * Sends each log line through one writer, which stores it in memory and then copies it to stderr
 * and the log file when those are on. All state is shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {
std::vector<LogLine> lines;
std::ofstream file;
bool echo = true;
}  // namespace

void Log::Info(std::string_view text) { Write(false, text); }

void Log::Error(std::string_view text) { Write(true, text); }

void Log::Write(bool isError, std::string_view text) {
    lines.push_back({isError, std::string(text)});
    const char* prefix = isError ? "ERROR " : "";
    if (echo) std::cerr << prefix << text << '\n';
    // Flushed line by line, so that a crash does not lose text still held in the stream's buffer.
    if (file.is_open()) file << prefix << text << '\n' << std::flush;
}

const std::vector<LogLine>& Log::Lines() { return lines; }

bool Log::Contains(std::string_view text) {
    for (const LogLine& line : lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Clear() { lines.clear(); }

void Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    file.open(path, std::ios::app);
    // The file is closed here, so this line reaches only memory and, with echo on, stderr.
    if (!file.is_open()) Write(true, "Cannot open log file " + path.string());
}

void Log::CloseFile() {
    if (file.is_open()) file.close();
}

void Log::SetEcho(bool echoToStderr) { echo = echoToStderr; }
