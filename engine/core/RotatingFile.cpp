#include "engine/core/RotatingFile.h"

#include "engine/core/Engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
struct RotationLimits {
    std::uintmax_t limit = RotatingFile::kMaxBytes;
};
EngineState<RotationLimits> limits;
}  // namespace

bool RotatingFile::Open(const std::filesystem::path& filePath) {
    Close();
    path = filePath;
    limit = limits->limit;
    file = SafeFile::OpenOwn(path, O_WRONLY | O_APPEND | O_CREAT);
    struct stat status {};
    size =
        file.IsOpen() && ::fstat(file.Get(), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return file.IsOpen();
}

bool RotatingFile::Append(std::string_view bytes) {
    if (!file.IsOpen() || bytes.size() > limit) return false;
    if (size + bytes.size() > limit) Rotate();
    if (!file.IsOpen()) return false;
    const bool written = SafeFile::WriteAll(file.Get(), bytes);
    // A short write still took room; the next open reads the true size again.
    if (written) size += bytes.size();
    return written;
}

bool RotatingFile::Close() { return file.Close(); }

std::filesystem::path RotatingFile::OldPath(const std::filesystem::path& filePath, int age) {
    std::filesystem::path old = filePath;
    old += "." + std::to_string(age);
    return old;
}

void RotatingFile::Rotate() {
    file.Close();
    // rename replaces whatever is at the older name, a planted link too, and never follows it.
    for (int age = kOldFilesKept; age > 1; --age) {
        static_cast<void>(std::rename(OldPath(path, age - 1).c_str(), OldPath(path, age).c_str()));
    }
    const std::filesystem::path newest = OldPath(path, 1);
    if (std::rename(path.c_str(), newest.c_str()) != 0) {
        // A folder planted at the old file's name goes aside; failing that, the full file goes,
        // rather than grow past the bound.
        if (!SafeFile::ClearStrangeEntry(newest) || std::rename(path.c_str(), newest.c_str()) != 0) {
            static_cast<void>(::unlink(path.c_str()));
        }
    }
    const std::filesystem::path reopened = path;
    Open(reopened);
}

void RotatingFile::SetLimitForTests(std::uintmax_t bytes) { limits->limit = bytes; }
