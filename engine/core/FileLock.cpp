/*
 * Opens the file, creating it if needed, and takes an exclusive flock on it; TryTake and Take
 * differ only in whether they wait for it.
 */
#include "engine/core/FileLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <string>

FileLock FileLock::TryTake(const std::filesystem::path& file) { return Lock(file, false); }

FileLock FileLock::Take(const std::filesystem::path& file) { return Lock(file, true); }

FileLock FileLock::Lock(const std::filesystem::path& file, bool wait) {
    FileLock lock;
    lock.descriptor = SafeFile::OpenOwn(file, O_RDWR | O_CREAT, 0644);
    // The result is still FAILED here, its starting value.
    if (!lock.descriptor.IsOpen()) return lock;
    int taken = 0;
    // A signal can interrupt flock before it is decided, so that one error is retried.
    do {
        taken = ::flock(lock.descriptor.Get(), LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (taken != 0 && errno == EINTR);
    if (taken == 0) {
        lock.result = eResult::HELD;
    } else if (errno == EWOULDBLOCK) {
        lock.result = eResult::BUSY;
    } else {
        Log::Error("Cannot lock " + file.string() + ": " + std::strerror(errno));
    }
    return lock;
}
