#pragma once

#include <filesystem>
#include <string_view>

// Replaces a file as a whole or not at all: the bytes go to a temporary file in the same
// folder, every write is checked, the file is flushed to disk, renamed over the old one and
// the folder is flushed. A failure at any step leaves the old file as it was.
class AtomicFile final {
public:
    enum class eStep { NONE, OPEN, WRITE, FLUSH, RENAME, SYNC_FOLDER };

    // Returns false (with a log line) when any step fails.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);

    // Test seam: the given step fails on the next writes until reset to NONE.
    static void FailAtStepForTests(eStep step);
    // Test seam: stop right after the given step has succeeded, as a crash would.
    static void StopAfterStepForTests(eStep step);
};
