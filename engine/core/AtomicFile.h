#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

// Replaces a file as a whole or not at all: the bytes go to a temporary file in the same
// folder, every write is checked, the file is flushed to disk, renamed over the old one and
// the folder is flushed. A failure at any step leaves the old file as it was.
class AtomicFile final {
public:
    enum class eStep { NONE, OPEN, WRITE, FLUSH, RENAME, SYNC_FOLDER };

    // Returns false (with a log line) when any step fails.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // How many unreadable copies of one file are kept; the oldest goes first.
    static constexpr std::size_t MaxKeptAside = 5;
    // Moves a file that cannot be read (or any entry that is not a regular file) out of the
    // way of the next write, as <file>.unreadable.<n> with n one past the newest kept, or the
    // next free number: the rename never replaces anything, so no kept copy is overwritten.
    // Returns false (with a log line) when it cannot be moved.
    static bool KeepAside(const std::filesystem::path& path);
    // The copies kept aside, oldest first.
    static std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& path);

    // Test seam: the given step fails on the next writes until reset to NONE.
    static void FailAtStepForTests(eStep step);
    // Test seam: stop right after the given step has succeeded, as a crash would.
    static void StopAfterStepForTests(eStep step);
};
