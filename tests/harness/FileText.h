#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole of a file as bytes; empty when it cannot be read.
inline std::string ReadFileText(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream contents;
    contents << input.rdbuf();
    return contents.str();
}
