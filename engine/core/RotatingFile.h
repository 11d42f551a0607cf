#pragma once

#include "engine/core/SafeFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// A file that lines are appended to and that stays within a size: once the next append
// would take it past the limit, the file becomes <name>.1, the one before becomes <name>.2,
// the oldest goes, and a fresh file starts. The log and the analytics events use it, so that
// neither grows for the life of the install. Opened through SafeFile::OpenOwn: never through
// a link, and a strange entry at the name is kept aside.
class RotatingFile final {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20;
    static constexpr int kOldFilesKept = 2;

    // False when the file cannot be opened (SafeFile has logged why).
    bool Open(const std::filesystem::path& path);
    // Appends the bytes whole, rotating first when they would not fit. False when the write
    // fails (a full disk, a size limit); a text longer than the limit is not written.
    bool Append(std::string_view bytes);
    // False when closing reports a late write error.
    bool Close();
    [[nodiscard]] bool IsOpen() const { return file.IsOpen(); }

    // <path>.1 and <path>.2: the old files, newest first.
    static std::filesystem::path OldPath(const std::filesystem::path& path, int age);

    // Test seam: a smaller limit for the files opened from now on, until the engine's end.
    static void SetLimitForTests(std::uintmax_t bytes);

private:
    void Rotate();

    std::filesystem::path path;
    SafeFile::Descriptor file;
    std::uintmax_t size = 0;
    std::uintmax_t limit = kMaxBytes;
};
