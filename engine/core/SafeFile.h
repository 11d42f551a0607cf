#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The one way the game opens files: its own (the save, the preferences, the log, the
// analytics events, the lock, caches) and the few a person names (a script).
//
// Every open is non-blocking and never follows a symbolic link at the file's own name
// (O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK), and what opened is checked with fstat to be a
// regular file, so a FIFO, a device, a folder or a planted link can neither hang the game
// nor send its bytes outside its folder. Reads are bounded by the caller's limit whatever
// the file claims its size to be.
//
// A non-regular entry at one of the game's own names (a link, a FIFO, a folder, a device, a
// socket) is logged and kept aside under a numbered name, as unreadable saves are
// (AtomicFile::KeepAside), so that the game can make the file anew. A file a person named
// is never moved.
//
// Writing a file as a whole stays with AtomicFile::Write; this is for reading, appending and
// files held open.
class SafeFile final {
public:
    // An open file descriptor, closed when it goes out of scope.
    class Descriptor final {
    public:
        Descriptor() = default;
        explicit Descriptor(int descriptor) : fd(descriptor) {}
        ~Descriptor() { Close(); }
        Descriptor(Descriptor&& other) noexcept : fd(other.Release()) {}
        Descriptor& operator=(Descriptor&& other) noexcept;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        [[nodiscard]] int Get() const { return fd; }
        [[nodiscard]] bool IsOpen() const { return fd >= 0; }
        // Hands the descriptor over; the caller closes it.
        [[nodiscard]] int Release();
        // False when close reports an error (a write that only failed late).
        bool Close();

    private:
        int fd = -1;
    };

    enum class eStatus {
        OK,
        ABSENT,       // nothing at the name
        NOT_REGULAR,  // a link, FIFO, folder, device or socket (kept aside when it is the game's own)
        TOO_LARGE,    // more bytes than the caller's limit
        FAILED,       // the open or a read failed (permissions, an I/O error)
    };

    struct Contents {
        eStatus status = eStatus::ABSENT;
        std::string bytes;
        // Why the file could not be read, for the caller's log line or message; empty when OK.
        std::string problem;
        [[nodiscard]] bool Ok() const { return status == eStatus::OK; }
    };

    // Reads one of the game's own files whole, at most maxBytes. ABSENT (no log line) when
    // nothing is there; a non-regular entry is logged and kept aside.
    [[nodiscard]] static Contents ReadOwn(const std::filesystem::path& path, std::size_t maxBytes);
    // Reads a file a person named (a --script): links are followed, but only a regular file of
    // at most maxBytes is read, and nothing is ever moved or logged here.
    [[nodiscard]] static Contents ReadNamed(const std::filesystem::path& path, std::size_t maxBytes);

    // Opens one of the game's own files with the given open flags (O_RDONLY,
    // O_WRONLY | O_APPEND | O_CREAT, O_RDWR | O_CREAT, ...); O_NOFOLLOW, O_CLOEXEC and
    // O_NONBLOCK are always added. A non-regular entry at the name is logged and kept aside
    // and the open tried once more. A closed descriptor (with a log line, except for a
    // missing file opened without O_CREAT) when it fails.
    [[nodiscard]] static Descriptor OpenOwn(const std::filesystem::path& path, int flags, mode_t mode = 0644);

    // Keeps a non-regular entry at one of the game's own names aside (with a log line).
    // True when the name is now free or holds a regular file.
    static bool ClearStrangeEntry(const std::filesystem::path& path);

    // Reads from an open descriptor until its end, at most maxBytes; TOO_LARGE when more follow.
    [[nodiscard]] static Contents ReadAll(int descriptor, std::size_t maxBytes);
    // Writes every byte, going on after short writes and interruptions; false (errno set) on
    // the first failure, such as EFBIG beyond a file-size limit or ENOSPC.
    [[nodiscard]] static bool WriteAll(int descriptor, std::string_view bytes);
};
