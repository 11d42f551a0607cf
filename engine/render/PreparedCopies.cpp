/*
 * Makes and keeps copies of texture regions already stretched, mirrored or turned, so that later
 * frames draw them without that work. Get looks a copy up by texture, region, size and directions,
 * and makes it from the locked pixels when it may; null means that there is no copy for this call.
 * EndFrame advances the frame counter that Get stamps on entries, then drops the stale ones and
 * those past the byte bound. An entry without a texture only remembers that a stretch was asked
 * for.
 */
#include "engine/render/PreparedCopies.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
// A copy not drawn for this many frames goes; a stretch asked for once is remembered as long.
constexpr long kFramesKept = 30;
// Past this the copies drawn longest ago go first (never those of the last frame).
constexpr std::size_t kBoundBytes = 24U * 1024U * 1024U;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Numbers the four axis directions 0 to 3, with y downwards on the target. An upright picture has
// right (1, 0), giving 0, and up (0, -1), giving 3, so its key holds 0 * 4 + 3 = 3.
int Direction(SDL_Point step) {
    if (step.x > 0) return 0;
    if (step.x < 0) return 1;
    return step.y > 0 ? 2 : 3;
}

// The picture's pixel (x, y), counted from its top left, lands on the target at
// right * x + up * (height - 1 - y), less the corner nearest the target's origin.
void Orient(const SDL_Surface& from, SDL_Surface& to, SDL_Point right, SDL_Point up) {
    const int width = from.w;
    const int height = from.h;
    // The smallest coordinates reached, subtracted below so that the copy starts at 0. An upright
    // picture 3 high has up.y = -1 and offsetY = -2, so its top row lands on -2 + 2 = 0.
    const int offsetX = std::min(0, right.x * (width - 1)) + std::min(0, up.x * (height - 1));
    const int offsetY = std::min(0, right.y * (width - 1)) + std::min(0, up.y * (height - 1));
    const int stride = to.pitch / 4;
    auto* out = static_cast<std::uint32_t*>(to.pixels);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(from.pixels) + y * from.pitch);
        const int baseX = up.x * (height - 1 - y) - offsetX;
        const int baseY = up.y * (height - 1 - y) - offsetY;
        // One pixel along the source row, as a distance in the target's memory: 1 or -1 when the
        // row stays level, a whole stride up or down when the picture is turned.
        const int step = right.x + right.y * stride;
        std::uint32_t* at = out + baseY * stride + baseX;
        for (int x = 0; x < width; ++x, at += step) *at = row[x];
    }
}
}  // namespace

SDL_Texture* PreparedCopies::Get(SDL_Texture* texture, std::uint64_t textureId, const Shape& shape,
                                 int& drawnWidth, int& drawnHeight) {
    if (texture == nullptr || textureId == 0 || shape.width <= 0 || shape.height <= 0) return nullptr;
    const Key key{
        textureId,      shape.source.x, shape.source.y, shape.source.w,
        shape.source.h, shape.width,    shape.height,   Direction(shape.right) * 4 + Direction(shape.up)};
    const bool stretched = shape.width != shape.source.w || shape.height != shape.source.h;
    const auto found = entries.find(key);
    if (found != entries.end() && found->second.texture != nullptr) {
        found->second.lastUsed = frame;
        drawnWidth = found->second.width;
        drawnHeight = found->second.height;
        return found->second.texture;
    }
    // A stretch is made only when the frame before asked for it too, so a size that changes in
    // each frame costs no copies. Asked first in frame 10, it is noted and null returned, also for
    // a second call in that frame; in frame 11 the copy is made.
    if (stretched && (found == entries.end() || found->second.lastUsed != frame - 1)) {
        entries[key].lastUsed = frame;
        return nullptr;
    }
    Uint32 format = 0;
    int access = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    if (SDL_QueryTexture(texture, &format, &access, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
        return nullptr;
    }
    SDL_Rect source = shape.source;
    if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > textureWidth || source.y + source.h > textureHeight) {
        return nullptr;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &source, &pixels, &pitch) != 0) return nullptr;
    // Borrows the locked pixels without owning them, so all reading from it must end before the
    // unlock.
    SurfacePtr region(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, source.w, source.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr sized;
    if (region && stretched) {
        sized.reset(
            SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_ARGB8888));
        // A failed stretch leaves no upright picture, and the code runs on so that the texture is
        // still unlocked before null is returned.
        if (sized && SDL_SoftStretchLinear(region.get(), nullptr, sized.get(), nullptr) != 0) sized.reset();
    }
    const SDL_Surface* upright = stretched ? sized.get() : region.get();
    // A quarter turn swaps the sides: 40x10 with right (0, 1) and up (1, 0) becomes 10 wide and 40
    // high.
    const int width = std::abs(shape.right.x) * shape.width + std::abs(shape.up.x) * shape.height;
    const int height = std::abs(shape.right.y) * shape.width + std::abs(shape.up.y) * shape.height;
    SurfacePtr oriented(upright != nullptr
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr);
    if (oriented) Orient(*upright, *oriented, shape.right, shape.up);
    SDL_UnlockTexture(texture);
    if (!oriented) return nullptr;
    SDL_Texture* made = Graphics::MakeTexture(*oriented);
    if (made == nullptr) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // Any entry replaced here is a mere note without a texture, since one with a texture was
    // returned above.
    entries[key] = {made, width, height, frame};
    bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
    drawnWidth = width;
    drawnHeight = height;
    return made;
}

void PreparedCopies::EndFrame() {
    // From here on the frame just drawn is frame - 1. A copy last used in frame 10 goes when the
    // counter reaches 41, after 30 frames without it.
    ++frame;
    const auto drop = [this](std::map<Key, Entry>::iterator entry) {
        if (entry->second.texture != nullptr) {
            SDL_DestroyTexture(entry->second.texture);
            bytes -= static_cast<std::size_t>(entry->second.width) *
                     static_cast<std::size_t>(entry->second.height) * 4U;
        }
        return entries.erase(entry);
    };
    for (auto entry = entries.begin(); entry != entries.end();) {
        entry = frame - entry->second.lastUsed > kFramesKept ? drop(entry) : std::next(entry);
    }
    // What the frame just drawn used stays, whatever it holds: dropped, it would be made again
    // in the next frame, and every frame after.
    while (bytes > kBoundBytes) {
        // Notes without a texture hold no bytes and are passed over. Each round drops one copy or
        // ends the loop, even if the bound is still exceeded.
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->second.texture != nullptr && entry->second.lastUsed < frame - 1 &&
                (oldest == entries.end() || entry->second.lastUsed < oldest->second.lastUsed)) {
                oldest = entry;
            }
        }
        if (oldest == entries.end()) break;
        drop(oldest);
    }
}

void PreparedCopies::Release() {
    for (auto& [key, entry] : entries) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    Forget();
}

// Destroys no texture, so it suits only entries whose textures are already gone.
void PreparedCopies::Forget() {
    entries.clear();
    bytes = 0;
}
