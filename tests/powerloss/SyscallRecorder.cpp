// Preloaded into a program (LD_PRELOAD) to record the system calls that change files in one
// folder, for the power-loss test: which files are created, opened for writing or truncated,
// every byte written and where, each fsync, rename and unlink. The folder is
// SNOUT_TRACE_FOLDER; the record goes to SNOUT_TRACE_FILE, one call a line:
//   open <fd> <created 0|1> <truncated 0|1> <path>
//   write <fd> <offset> <bytes in hex>
//   fsync <fd> | close <fd> | rename <from> <to> | unlink <path>
// Paths are written as given: the test's program gives whole paths without spaces.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// RTLD_NEXT finds the next definition after this library's own, so a wrapper below reaches the C
// library's function instead of calling itself.
template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);
using MkostempFunction = int (*)(char*, int);
using WriteFunction = ssize_t (*)(int, const void*, size_t);
using FdFunction = int (*)(int);
using RenameFunction = int (*)(const char*, const char*);
using RenameAtFunction = int (*)(int, const char*, int, const char*);
using RenameAt2Function = int (*)(int, const char*, int, const char*, unsigned int);
using UnlinkFunction = int (*)(const char*);

constexpr int kMaxDescriptors = 4096;
// Marks the descriptors opened in the folder: RecordOpen sets an entry and close clears it, so the
// wrappers that get only a number know whether to record.
std::array<bool, kMaxDescriptors> tracked{};
int traceFile = -1;
std::string folder;

// Sets up on the first call and does not try again: with either variable unset, or the record not
// opened, it keeps returning false and the program runs unrecorded.
bool Ready() {
    static bool started = false;
    if (!started) {
        started = true;
        const char* file = std::getenv("SNOUT_TRACE_FILE");
        const char* traced = std::getenv("SNOUT_TRACE_FOLDER");
        if (file != nullptr && traced != nullptr) {
            folder = traced;
            traceFile = Real<OpenFunction>("open")(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        }
    }
    return traceFile >= 0;
}

// Compares text only, so a relative path does not match an absolute folder. With folder /t/a,
// /t/a/x matches and /t/ab does not; the folder must be given without a closing slash. Ready has
// to come before the comparison because it fills in folder.
bool InFolder(const char* path) {
    return path != nullptr && Ready() && std::strncmp(path, folder.c_str(), folder.size()) == 0 &&
           (path[folder.size()] == '/' || path[folder.size()] == '\0');
}

bool IsTracked(int fd) { return fd >= 0 && fd < kMaxDescriptors && tracked.at(static_cast<std::size_t>(fd)); }

// Uses the C library's write, and aborts on failure so that the program cannot go on with a line
// missing from the record.
void Record(const std::string& line) {
    const std::string withEnd = line + "\n";
    static const WriteFunction write = Real<WriteFunction>("write");
    if (write(traceFile, withEnd.data(), withEnd.size()) < 0) std::abort();
}

void RecordOpen(int fd, bool created, bool truncated, const char* path) {
    if (fd < 0 || fd >= kMaxDescriptors) return;
    tracked.at(static_cast<std::size_t>(fd)) = true;
    Record("open " + std::to_string(fd) + " " + (created ? "1" : "0") + " " + (truncated ? "1" : "0") + " " +
           path);
}

bool Exists(const char* path) {
    struct stat entry {};
    return ::lstat(path, &entry) == 0;
}

// The flags alone do not tell what happened: O_CREAT with O_TRUNC gives "1 0" for a new file and
// "0 1" for one that existed.
int OpenRecorded(int result, const char* path, int flags, bool existed) {
    if (result >= 0)
        RecordOpen(result, (flags & O_CREAT) != 0 && !existed, (flags & O_TRUNC) != 0 && existed, path);
    return result;
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, unsigned int)) : 0;
}
}  // namespace

extern "C" {
int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    const bool traced = InFolder(path);
    // Must be looked up before the real open, after which a created file would exist too.
    const bool existed = traced && Exists(path);
    const int result = Real<OpenFunction>("open")(path, flags, mode);
    return traced ? OpenRecorded(result, path, flags, existed) : result;
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return open(path, flags, mode);
}

int openat(int folderFd, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    // An absolute path ignores folderFd, so both cases equal a plain open, which does the
    // recording. A path relative to another folder's descriptor passes through unrecorded.
    if (folderFd == AT_FDCWD || path[0] == '/') return open(path, flags, mode);
    return Real<OpenAtFunction>("openat")(folderFd, path, flags, mode);
}

int openat64(int folderFd, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return openat(folderFd, path, flags, mode);
}

// What a fortified build calls for an open without a mode; the names are the C library's.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
int __open_2(const char* path, int flags) { return open(path, flags); }
int __open64_2(const char* path, int flags) { return open(path, flags); }
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

int mkostemp(char* pattern, int flags) {
    const int result = Real<MkostempFunction>("mkostemp")(pattern, flags);
    // The call has by now replaced the pattern's Xs with the real name, so that name is recorded.
    // The file is always new, hence created and not truncated.
    if (result >= 0 && InFolder(pattern)) RecordOpen(result, true, false, pattern);
    return result;
}

int mkstemp(char* pattern) { return mkostemp(pattern, 0); }

ssize_t write(int fd, const void* data, size_t size) {
    static const WriteFunction real = Real<WriteFunction>("write");
    if (!IsTracked(fd)) return real(fd, data, size);
    off_t offset = ::lseek(fd, 0, SEEK_CUR);
    // With O_APPEND the bytes go to the end of the file wherever the position stands: for a
    // 100-byte file just opened, the position is 0 but the offset recorded is 100.
    if ((::fcntl(fd, F_GETFL) & O_APPEND) != 0) {
        struct stat entry {};
        offset = ::fstat(fd, &entry) == 0 ? entry.st_size : 0;
    }
    const ssize_t written = real(fd, data, size);
    // Only the bytes accepted are recorded: if 3 of 10 were written, the line holds 3 bytes, and
    // the caller's next write gets its own line.
    if (written > 0) {
        std::string line = "write " + std::to_string(fd) + " " + std::to_string(offset) + " ";
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (ssize_t index = 0; index < written; ++index) {
            std::array<char, 3> hex{};
            std::snprintf(hex.data(), hex.size(), "%02x", bytes[index]);
            line += hex.data();
        }
        Record(line);
    }
    return written;
}

int fsync(int fd) {
    const int result = Real<FdFunction>("fsync")(fd);
    // A failed fsync promises nothing about the disk, so it leaves no line.
    if (result == 0 && IsTracked(fd)) Record("fsync " + std::to_string(fd));
    return result;
}

int fdatasync(int fd) {
    const int result = Real<FdFunction>("fdatasync")(fd);
    // Recorded under the same name as fsync, so the record does not tell the two apart.
    if (result == 0 && IsTracked(fd)) Record("fsync " + std::to_string(fd));
    return result;
}

int close(int fd) {
    // Cleared before the real close: once the number is free, another thread's open may get it,
    // and clearing afterwards would wipe that file's mark.
    if (IsTracked(fd)) {
        tracked.at(static_cast<std::size_t>(fd)) = false;
        Record("close " + std::to_string(fd));
    }
    return Real<FdFunction>("close")(fd);
}

int rename(const char* from, const char* to) {
    const int result = Real<RenameFunction>("rename")(from, to);
    // Either side is enough, so a file moved into or out of the folder is recorded as well.
    if (result == 0 && (InFolder(from) || InFolder(to))) Record(std::string("rename ") + from + " " + to);
    return result;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (fromFolder == AT_FDCWD && toFolder == AT_FDCWD) return rename(from, to);
    return Real<RenameAtFunction>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    const int result = Real<RenameAt2Function>("renameat2")(fromFolder, from, toFolder, to, flags);
    if (result == 0 && fromFolder == AT_FDCWD && toFolder == AT_FDCWD && (InFolder(from) || InFolder(to))) {
        Record(std::string("rename ") + from + " " + to);
    }
    return result;
}

int unlink(const char* path) {
    const int result = Real<UnlinkFunction>("unlink")(path);
    // InFolder looks at the text alone, so it still works once the file is gone.
    if (result == 0 && InFolder(path)) Record(std::string("unlink ") + path);
    return result;
}
}
