#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Surface;

// Pictures rasterised in an earlier run, kept in a folder on disk so that a scene's first
// frame on a later start reads them instead of rasterising them. An entry is named by a hash
// of the picture file's bytes and the pixel size, and holds a header (what it is, the same
// hash and size, a checksum of its pixels) before the pixels, so that a damaged, truncated
// or foreign file is passed over and replaced by the next picture made. The folder is kept
// within its bound, the entries read or written longest ago going first. A folder that is
// full or cannot be written only means that pictures are rasterised each time.
//
// A value that any thread may use at once: it holds only the folder and the bound.
class PictureCache final {
public:
    static constexpr std::size_t kDefaultBoundBytes = 64U * 1024U * 1024U;

    explicit PictureCache(std::filesystem::path folder, std::size_t boundBytes = kDefaultBoundBytes);

    // A picture file's bytes and what names them in the cache.
    struct Source {
        std::string bytes;
        std::uint64_t hash = 0;
        bool read = false;
    };
    // Reads the picture file (at most a few megabytes); read is false when it cannot be.
    [[nodiscard]] static Source Read(const std::filesystem::path& file);

    // The picture made for the asked size, in ARGB8888, or null (also for an entry that is
    // damaged, foreign or not a regular file, with a log line). The caller frees it.
    [[nodiscard]] SDL_Surface* Load(const Source& source, int width, int height, bool& opaque) const;
    // Keeps the picture (ARGB8888) made for the asked size for later runs; false when it
    // cannot be written (one log line a run) or is larger than the bound.
    bool Store(const Source& source, int askedWidth, int askedHeight, const SDL_Surface& picture,
               bool opaque) const;

    const std::filesystem::path& Folder() const { return folder; }
    // What the entries in the folder hold, in bytes.
    std::uintmax_t FolderBytes() const;

private:
    std::filesystem::path EntryOf(const Source& source, int width, int height) const;
    void KeepWithinBound() const;

    std::filesystem::path folder;
    std::size_t boundBytes;
};
