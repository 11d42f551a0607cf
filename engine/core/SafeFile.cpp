/*
 * Opens regular files through POSIX descriptors and reads or writes them, retrying calls that a
 * signal interrupts. OpenChecked is the common way in: it hands back an owning Descriptor and puts
 * its verdict in a Contents passed by reference, so callers branch on that status when the
 * descriptor is closed. ReadOwn and ReadNamed then drain the file with ReadAll and put the path in
 * front of any problem text. ReadOwn and OpenOwn pass a non-regular entry to ClearStrangeEntry,
 * but OpenOwn alone tries the open again afterwards.
 */
#include "engine/core/SafeFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// The link case can match only a mode from lstat, since stat and fstat report on what a link leads
// to.
const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

SafeFile::Contents Failure(SafeFile::eStatus status, std::string problem) {
    SafeFile::Contents contents;
    contents.status = status;
    contents.problem = std::move(problem);
    return contents;
}

// Opens and checks one file. The kind is looked at before the open as well as after it, so
// that a device is never even opened (some act on an open) and an entry swapped in between
// is still caught by fstat.
SafeFile::Descriptor OpenChecked(const std::filesystem::path& path, int flags, mode_t mode, bool followLinks,
                                 SafeFile::Contents& why) {
    struct stat before {};
    // With followLinks a link is judged by its target, otherwise by itself. Errors other than a
    // missing file fall through to the open below, which reports them.
    const int looked = followLinks ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before);
    if (looked == 0 && !S_ISREG(before.st_mode)) {
        why = Failure(SafeFile::eStatus::NOT_REGULAR, path.string() + " is " + KindOf(before.st_mode));
        return {};
    }
    // With O_CREAT a missing file is no failure, so the open goes ahead and makes it.
    if (looked != 0 && errno == ENOENT && (flags & O_CREAT) == 0) {
        why = Failure(SafeFile::eStatus::ABSENT, path.string() + " does not exist");
        return {};
    }
    // Without O_NONBLOCK, opening a FIFO to read would wait until some process opened it for
    // writing.
    int extra = O_CLOEXEC | O_NONBLOCK;
    if (!followLinks) extra |= O_NOFOLLOW;
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), flags | extra, mode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        // Kept at once, because building the message may itself change errno.
        const int error = errno;
        // What O_NOFOLLOW, a folder or a FIFO without a reader report.
        if (error == ELOOP || error == EISDIR || error == ENXIO || error == ENOTDIR) {
            why = Failure(SafeFile::eStatus::NOT_REGULAR, path.string() + " is not a regular file");
        } else if (error == ENOENT) {
            why = Failure(SafeFile::eStatus::ABSENT, path.string() + " does not exist");
        } else {
            why = Failure(SafeFile::eStatus::FAILED,
                          "cannot open " + path.string() + ": " + std::strerror(error));
        }
        return {};
    }
    // From here the Descriptor owns the file, so the early returns below close it.
    SafeFile::Descriptor file(descriptor);
    struct stat after {};
    if (::fstat(file.Get(), &after) != 0) {
        why = Failure(SafeFile::eStatus::FAILED,
                      "cannot look at " + path.string() + ": " + std::strerror(errno));
        return {};
    }
    if (!S_ISREG(after.st_mode)) {
        why = Failure(SafeFile::eStatus::NOT_REGULAR, path.string() + " is " + KindOf(after.st_mode));
        return {};
    }
    // A fresh Contents says ABSENT, so success has to be stated.
    why = Failure(SafeFile::eStatus::OK, {});
    return file;
}
}  // namespace

SafeFile::Descriptor& SafeFile::Descriptor::operator=(Descriptor&& other) noexcept {
    // Moving a descriptor onto itself would otherwise close the file it is meant to keep.
    if (this != &other) {
        Close();
        fd = other.Release();
    }
    return *this;
}

int SafeFile::Descriptor::Release() {
    const int released = fd;
    fd = -1;
    return released;
}

bool SafeFile::Descriptor::Close() {
    // Closing an empty descriptor succeeds, which lets the destructor run after an explicit Close
    // or a Release.
    if (fd < 0) return true;
    // Linux frees the descriptor even when close fails, so it is never closed twice.
    const bool closed = ::close(fd) == 0;
    fd = -1;
    return closed;
}

SafeFile::Contents SafeFile::ReadOwn(const std::filesystem::path& path, std::size_t maxBytes) {
    Contents why;
    Descriptor file = OpenChecked(path, O_RDONLY, 0, false, why);
    // The caller still gets NOT_REGULAR for this read; the name is cleared for later calls.
    if (why.status == eStatus::NOT_REGULAR) ClearStrangeEntry(path);
    if (!file.IsOpen()) return why;
    Contents contents = ReadAll(file.Get(), maxBytes);
    if (!contents.Ok()) contents.problem = path.string() + ": " + contents.problem;
    return contents;
}

SafeFile::Contents SafeFile::ReadNamed(const std::filesystem::path& path, std::size_t maxBytes) {
    Contents why;
    Descriptor file = OpenChecked(path, O_RDONLY, 0, true, why);
    if (!file.IsOpen()) return why;
    Contents contents = ReadAll(file.Get(), maxBytes);
    if (!contents.Ok()) contents.problem = path.string() + ": " + contents.problem;
    return contents;
}

SafeFile::Descriptor SafeFile::OpenOwn(const std::filesystem::path& path, int flags, mode_t mode) {
    Contents why;
    // The second attempt runs only after a non-regular entry was cleared. With O_CREAT it can then
    // make a new file; without, it normally ends as ABSENT, which is not logged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Descriptor file = OpenChecked(path, flags, mode, false, why);
        if (file.IsOpen()) return file;
        if (why.status != eStatus::NOT_REGULAR || !ClearStrangeEntry(path)) break;
    }
    if (why.status != eStatus::ABSENT || (flags & O_CREAT) != 0) Log::Error("Cannot open " + why.problem);
    return {};
}

bool SafeFile::ClearStrangeEntry(const std::filesystem::path& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return errno == ENOENT;
    // The entry may have been replaced since the caller saw it; a regular file there is left
    // alone, and OpenOwn can try it.
    if (S_ISREG(entry.st_mode)) return true;
    Log::Error(path.string() + " is " + KindOf(entry.st_mode) + ", not the game's file; it is kept aside");
    return AtomicFile::KeepAside(path);
}

SafeFile::Contents SafeFile::ReadAll(int descriptor, std::size_t maxBytes) {
    Contents contents;
    contents.status = eStatus::OK;
    constexpr std::size_t kChunk = 64 * 1024;
    for (;;) {
        // One byte past the limit tells a file of exactly the limit from a larger one.
        const std::size_t room = maxBytes + 1 - contents.bytes.size();
        // With a limit of 100000 the first pass asks for 65536 bytes; once those have arrived, the
        // next asks for the remaining 34465, which includes the extra one.
        const std::size_t want = room < kChunk ? room : kChunk;
        const std::size_t had = contents.bytes.size();
        contents.bytes.resize(had + want);
        const ssize_t count = ::read(descriptor, contents.bytes.data() + had, want);
        if (count < 0 && errno == EINTR) {
            contents.bytes.resize(had);
            continue;
        }
        if (count < 0) {
            const int error = errno;
            contents.bytes.clear();
            return Failure(eStatus::FAILED, std::string("read failed (") + std::strerror(error) + ")");
        }
        contents.bytes.resize(had + static_cast<std::size_t>(count));
        // A short read does not mean the end; only a read of zero bytes does, so a file that
        // shrinks or grows meanwhile is still handled.
        if (count == 0) return contents;
        if (contents.bytes.size() > maxBytes) {
            return Failure(eStatus::TOO_LARGE, "larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
}

bool SafeFile::WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write that returns 0 sets no errno, and the caller relies on it after a false
            // result.
            if (count == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}
