#include "engine/render/PictureCache.h"

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

namespace {
constexpr std::array<char, 8> kMagic{'S', 'N', 'O', 'U', 'T', 'P', 'X', '1'};
// The largest picture file read, and the largest side a picture has.
constexpr std::size_t kLargestSource = 32U * 1024U * 1024U;
constexpr std::uint32_t kLargestSide = 4096;
constexpr std::uint32_t kOpaque = 1U;

// What precedes an entry's pixels, in the machine's own byte order: a cache is not carried
// between machines.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t askedWidth = 0;
    std::uint32_t askedHeight = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t sourceHash = 0;
    std::uint64_t sourceBytes = 0;
    std::uint64_t checksum = 0;
    std::uint32_t flags = 0;
    std::uint32_t unused = 0;
};
static_assert(sizeof(Header) == 56);

std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

// A word at a time: a damaged or cut entry is told from a whole one, quickly.
std::uint64_t Checksum(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ULL ^ count;
    std::size_t at = 0;
    for (; at + 8 <= count; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        sum = (sum ^ word) * 0xFF51AFD7ED558CCDULL;
        sum ^= sum >> 29U;
    }
    for (; at < count; ++at) sum = (sum ^ bytes[at]) * 0x100000001B3ULL;
    return sum;
}

std::atomic<bool> failureLogged{false};

void LogFailureOnce(const std::string& why) {
    if (!failureLogged.exchange(true)) Log::Info("Pictures are not kept for the next start: " + why);
}

std::atomic<unsigned> partNumber{0};
}  // namespace

PictureCache::PictureCache(std::filesystem::path cacheFolder, std::size_t bound)
    : folder(std::move(cacheFolder)), boundBytes(bound) {}

PictureCache::Source PictureCache::Read(const std::filesystem::path& file) {
    Source source;
    SafeFile::Contents contents = SafeFile::ReadNamed(file, kLargestSource);
    if (!contents.Ok()) return source;
    source.bytes = std::move(contents.bytes);
    source.hash = HashBytes(source.bytes);
    source.read = true;
    return source;
}

std::filesystem::path PictureCache::EntryOf(const Source& source, int width, int height) const {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d.px", static_cast<unsigned long long>(source.hash),
                  source.bytes.size(), width, height);
    return folder / name;
}

namespace {
// Reads exactly count bytes; false at the end of the file or on an error.
bool ReadExactly(int descriptor, void* into, std::size_t count) {
    auto* at = static_cast<char*>(into);
    while (count > 0) {
        const ssize_t got = ::read(descriptor, at, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
}  // namespace

SDL_Surface* PictureCache::Load(const Source& source, int width, int height, bool& opaque) const {
    if (!source.read || width <= 0 || height <= 0) return nullptr;
    const std::filesystem::path entry = EntryOf(source, width, height);
    // A link or other strange entry is kept aside by the open, and then there is none.
    const SafeFile::Descriptor file = SafeFile::OpenOwn(entry, O_RDONLY);
    if (!file.IsOpen()) return nullptr;
    const auto damaged = [&entry] {
        Log::Info("A kept picture is damaged or not the game's; made afresh: " + entry.filename().string());
        return nullptr;
    };
    Header header;
    if (!ReadExactly(file.Get(), &header, sizeof(Header))) return damaged();
    // A picture may come out a pixel larger than asked for.
    if (header.magic != kMagic || header.askedWidth != static_cast<std::uint32_t>(width) ||
        header.askedHeight != static_cast<std::uint32_t>(height) || header.width == 0 || header.height == 0 ||
        header.width > static_cast<std::uint32_t>(width) + 1 ||
        header.height > static_cast<std::uint32_t>(height) + 1 || header.width > kLargestSide ||
        header.height > kLargestSide || header.sourceHash != source.hash ||
        header.sourceBytes != source.bytes.size()) {
        return damaged();
    }
    // Read straight into the picture: a large one is not held twice over while it is read.
    std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(header.width), static_cast<int>(header.height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Rows of 32-bit pixels follow one another in a surface, as in the entry.
    const std::size_t pixelBytes = 4U * static_cast<std::size_t>(header.width) * header.height;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    if (static_cast<std::size_t>(surface->pitch) * header.height != pixelBytes) return nullptr;
    char beyond = 0;
    const bool whole = ReadExactly(file.Get(), pixels, pixelBytes) && !ReadExactly(file.Get(), &beyond, 1) &&
                       Checksum(pixels, pixelBytes) == header.checksum;
    if (!whole) return damaged();
    opaque = (header.flags & kOpaque) != 0U;
    // Read now: the last to go when the folder is over its bound.
    std::error_code ignored;
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now(), ignored);
    return surface.release();
}

bool PictureCache::Store(const Source& source, int askedWidth, int askedHeight, const SDL_Surface& picture,
                         bool opaque) const {
    if (!source.read || picture.format->format != SDL_PIXELFORMAT_ARGB8888 || picture.w <= 0 ||
        picture.h <= 0 || askedWidth <= 0 || askedHeight <= 0) {
        return false;
    }
    const std::size_t row = 4U * static_cast<std::size_t>(picture.w);
    const std::size_t pixelBytes = row * static_cast<std::size_t>(picture.h);
    if (sizeof(Header) + pixelBytes > boundBytes) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        LogFailureOnce("cannot make " + folder.string() + ": " + error.message());
        return false;
    }
    // A surface's rows usually follow one another; written straight from it, no copy of a
    // large picture is held while it is written.
    std::string packed;
    const auto* pixels = static_cast<const std::uint8_t*>(picture.pixels);
    if (static_cast<std::size_t>(picture.pitch) != row) {
        packed.resize(pixelBytes);
        for (int y = 0; y < picture.h; ++y) {
            std::memcpy(packed.data() + row * static_cast<std::size_t>(y),
                        pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch, row);
        }
        pixels = reinterpret_cast<const std::uint8_t*>(packed.data());
    }
    Header header;
    header.askedWidth = static_cast<std::uint32_t>(askedWidth);
    header.askedHeight = static_cast<std::uint32_t>(askedHeight);
    header.width = static_cast<std::uint32_t>(picture.w);
    header.height = static_cast<std::uint32_t>(picture.h);
    header.sourceHash = source.hash;
    header.sourceBytes = source.bytes.size();
    header.checksum = Checksum(pixels, pixelBytes);
    header.flags = opaque ? kOpaque : 0U;
    // Written whole under a name of its own, then put in place: a reader never meets half
    // an entry, and one cut short by a crash fails its checksum.
    const std::filesystem::path entry = EntryOf(source, askedWidth, askedHeight);
    const std::filesystem::path part =
        entry.string() + ".part" + std::to_string(::getpid()) + "-" + std::to_string(++partNumber);
    SafeFile::Descriptor file = SafeFile::OpenOwn(part, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file.IsOpen()) {
        LogFailureOnce("cannot write in " + folder.string());
        return false;
    }
    const bool written =
        SafeFile::WriteAll(file.Get(), {reinterpret_cast<const char*>(&header), sizeof(Header)}) &&
        SafeFile::WriteAll(file.Get(), {reinterpret_cast<const char*>(pixels), pixelBytes});
    const int writeError = errno;
    if (!file.Close() || !written) {
        std::filesystem::remove(part, error);
        LogFailureOnce(folder.string() + ": " +
                       std::error_code(writeError, std::generic_category()).message());
        return false;
    }
    std::filesystem::rename(part, entry, error);
    if (error) {
        std::filesystem::remove(part, error);
        LogFailureOnce("cannot rename in " + folder.string());
        return false;
    }
    KeepWithinBound();
    return true;
}

std::uintmax_t PictureCache::FolderBytes() const {
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code each;
        if (entry.is_regular_file(each) && !entry.is_symlink(each)) total += entry.file_size(each);
    }
    return total;
}

void PictureCache::KeepWithinBound() const {
    struct Kept {
        std::filesystem::path path;
        std::uintmax_t bytes = 0;
        std::filesystem::file_time_type used;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code each;
        if (!entry.is_regular_file(each) || entry.is_symlink(each)) continue;
        const std::uintmax_t bytes = entry.file_size(each);
        const auto used = entry.last_write_time(each);
        if (each) continue;
        kept.push_back({entry.path(), bytes, used});
        total += bytes;
    }
    if (total <= boundBytes) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& oldest : kept) {
        if (total <= boundBytes) break;
        std::error_code removing;
        if (std::filesystem::remove(oldest.path, removing)) total -= oldest.bytes;
    }
}
