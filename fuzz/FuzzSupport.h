#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the fuzz targets share: the input as text, and a private folder for the targets
// whose reader takes a file.
namespace FuzzSupport {
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the temporary folder, made on first use.
const std::filesystem::path& Folder();

// Replaces `file` with exactly these bytes.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
}  // namespace FuzzSupport
