#include "engine/core/AtomicFile.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberParser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {
struct FailureHooks {
    AtomicFile::eStep failingStep = AtomicFile::eStep::NONE;
    AtomicFile::eStep stoppingStep = AtomicFile::eStep::NONE;
};
EngineState<FailureHooks> failures;

// Runs one step unless a test has made it fail; true when the step failed.
template <class Operation>
bool Fails(AtomicFile::eStep step, Operation operation) {
    if (failures->failingStep == step) {
        errno = EIO;
        return true;
    }
    return !operation();
}

void LogFailure(const std::filesystem::path& path, const char* what) {
    Log::Error(std::string("Cannot save ") + path.string() + ": " + what + " failed (" +
               std::strerror(errno) + ")");
}

// In the browser the data folder is a copy in memory of the page's IndexedDB (see
// packaging/web/pre.js): a finished change is written through to it, asynchronously.
void KeepInBrowserStorage() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module.snoutStorage) Module.snoutStorage.sync();
    });
#endif
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

struct KeptCopy {
    unsigned long number = 0;
    std::filesystem::path path;
};

std::vector<KeptCopy> FindKeptCopies(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".unreadable.";
    std::vector<KeptCopy> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::optional<unsigned long> number = NumberParser::Parse(
            std::string_view(name).substr(prefix.size()), 1UL, std::numeric_limits<unsigned long>::max());
        if (number) copies.push_back({*number, entry.path()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const KeptCopy& a, const KeptCopy& b) { return a.number < b.number; });
    return copies;
}

// Renames without ever replacing what is at the new name (EEXIST then), so that no kept
// copy lands on another, whatever numbers were planted in the folder.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system (or a C library, as the browser's) without RENAME_NOREPLACE: look first,
    // and accept the small race.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// A save killed midway leaves its temporary file behind; the next save removes it (unlink
// removes a link itself, never what it points to). A temporary file written in the last
// minute may be a save in progress of a second copy of the game on the same folder (a
// launcher clicked twice): removing it would fail that save, so it stays for a later save.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    constexpr auto kInProgress = std::chrono::minutes(1);
    const std::string name = path.filename().string() + ".tmp";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName != name && !entryName.starts_with(name + ".")) continue;
        std::error_code statError;
        const bool regular = entry.symlink_status(statError).type() == std::filesystem::file_type::regular;
        const auto written = std::filesystem::last_write_time(entry.path(), statError);
        if (regular && !statError && now - written < kInProgress) continue;
        ::unlink(entry.path().c_str());
    }
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    RemoveStaleTemporaries(path);
    // mkstemp creates the file under a fresh name and fails rather than follow a link, so the
    // bytes can only land in a new regular file of the data folder.
    std::string temporary = path.string() + ".tmp.XXXXXX";
    int file = -1;
    if (Fails(eStep::OPEN, [&] {
            file = ::mkostemp(temporary.data(), O_CLOEXEC);
            return file >= 0;
        })) {
        LogFailure(path, "open");
        return false;
    }
    const auto writeAll = [&] {
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t count = ::write(file, data, left);
            if (count <= 0) return false;
            data += count;
            left -= static_cast<std::size_t>(count);
        }
        return true;
    };
    if (Fails(eStep::WRITE, writeAll)) {
        LogFailure(path, "write");
        ::close(file);
        ::unlink(temporary.c_str());
        return false;
    }
    // A full disk may only show at the flush or the close.
    const bool flushed = ::fsync(file) == 0;
    const bool closed = ::close(file) == 0;
    if (Fails(eStep::FLUSH, [&] { return flushed && closed; })) {
        LogFailure(path, "flush");
        ::unlink(temporary.c_str());
        return false;
    }
    if (failures->stoppingStep == eStep::FLUSH) return false;
    if (Fails(eStep::RENAME, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; })) {
        LogFailure(path, "rename");
        ::unlink(temporary.c_str());
        return false;
    }
    if (failures->stoppingStep == eStep::RENAME) return false;
    const std::filesystem::path folder = FolderOf(path);
    const auto syncFolder = [&] {
        const int folderFile = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = folderFile >= 0 && ::fsync(folderFile) == 0;
        if (folderFile >= 0) ::close(folderFile);
        return synced;
    };
    // The new content is in place; a folder that cannot be flushed only weakens durability.
    if (Fails(eStep::SYNC_FOLDER, syncFolder)) LogFailure(path, "folder flush");
    KeepInBrowserStorage();
    return true;
}

bool AtomicFile::KeepAside(const std::filesystem::path& path) {
    // Tries the numbers from one past the newest kept; past the largest number it goes on from 1.
    constexpr int kTries = 100;
    std::vector<KeptCopy> copies = FindKeptCopies(path);
    unsigned long number = copies.empty() ? 1 : copies.back().number + 1;
    std::filesystem::path aside;
    int error = EEXIST;
    for (int attempt = 0; attempt < kTries && error == EEXIST; ++attempt, ++number) {
        if (number == 0) number = 1;
        aside = path;
        aside += ".unreadable." + std::to_string(number);
        error = MoveWithoutReplacing(path, aside) ? 0 : errno;
    }
    if (error != 0) {
        Log::Error("Cannot keep the unreadable file " + path.string() + " aside: " + std::strerror(error));
        return false;
    }
    Log::Info("Unreadable file kept as " + aside.string());
    copies = FindKeptCopies(path);
    std::erase_if(copies, [&aside](const KeptCopy& copy) { return copy.path == aside; });
    std::error_code removeError;
    for (std::size_t index = 0; index + MaxKeptAside <= copies.size(); ++index) {
        std::filesystem::remove(copies[index].path, removeError);
    }
    KeepInBrowserStorage();
    return true;
}

std::vector<std::filesystem::path> AtomicFile::KeptAside(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> paths;
    for (KeptCopy& copy : FindKeptCopies(path)) paths.push_back(std::move(copy.path));
    return paths;
}

void AtomicFile::FailAtStepForTests(eStep step) { failures->failingStep = step; }

void AtomicFile::StopAfterStepForTests(eStep step) { failures->stoppingStep = step; }
