#pragma once

#include "engine/core/SafeFile.h"

#include <filesystem>

// An advisory lock (flock) on one of the game's own files, held while the object lives; the
// kernel lets go when the process ends, however it ends. The file is opened as every file of
// the game is (a regular file, no link followed).
class FileLock final {
public:
    enum class eResult {
        HELD,    // this object holds the lock
        BUSY,    // another open of the file (another copy of the game) holds it
        FAILED,  // the file cannot be opened or locked (with a log line)
    };

    FileLock() = default;
    // Takes the lock without waiting.
    [[nodiscard]] static FileLock TryTake(const std::filesystem::path& file);
    // Takes the lock, waiting while another holds it.
    [[nodiscard]] static FileLock Take(const std::filesystem::path& file);

    [[nodiscard]] eResult Result() const { return result; }
    [[nodiscard]] bool IsHeld() const { return result == eResult::HELD; }

private:
    static FileLock Lock(const std::filesystem::path& file, bool wait);

    SafeFile::Descriptor descriptor;
    eResult result = eResult::FAILED;
};
