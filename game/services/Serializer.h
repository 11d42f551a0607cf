#pragma once

#include "game/services/UserData.h"

#include <cstddef>
#include <filesystem>
#include <optional>

// Reads and writes the save file: one UserData object graph in the platform's binary object
// format (MS-NRBF), so that files move between this game and the platform's build of it.
class Serializer final {
public:
    // Save files of this game are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t MaxFileSize = std::size_t{1} << 20;

    // Replaces the file as a whole or not at all. On failure the old file stays, the failure
    // is logged and false is returned; the record in memory is untouched either way.
    static bool Save(const std::filesystem::path& filename, const UserData& data);
    // Nothing when no file exists. An unreadable file is logged, yields nothing and is kept
    // aside (AtomicFile::KeepAside) so that the next save does not destroy it.
    static std::optional<UserData> Load(const std::filesystem::path& filename);
};
