// The kept-pictures reader on any entry file: it hands back nothing or a picture of the size
// the entry was made for, and a later picture made at that size replaces the entry.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PictureCache.h"
#include "fuzz/FuzzSupport.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace {
// The picture file and size the seed entry was made for (fuzz/seeds/PictureCache).
constexpr int kSide = 4;
PictureCache::Source SeedSource() {
    const std::filesystem::path file = FuzzSupport::Folder() / "Picture.svg";
    FuzzSupport::WriteFile(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    return PictureCache::Read(file);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    static const PictureCache::Source source = SeedSource();
    const PictureCache cache(FuzzSupport::Folder() / "pictures");
    std::filesystem::remove_all(cache.Folder());
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!cache.Store(source, kSide, kSide, *blank, true)) std::abort();
    // The one entry, whatever its name, becomes the input.
    for (const auto& entry : std::filesystem::directory_iterator(cache.Folder()))
        FuzzSupport::WriteFile(entry.path(), FuzzSupport::Text(data, size));
    bool opaque = false;
    if (SDL_Surface* kept = cache.Load(source, kSide, kSide, opaque)) {
        // A picture made for 4 x 4 comes out at most a pixel larger.
        if (kept->w < 1 || kept->h < 1 || kept->w > kSide + 1 || kept->h > kSide + 1) std::abort();
        SDL_FreeSurface(kept);
    }
    if (!cache.Store(source, kSide, kSide, *blank, true)) std::abort();
    SDL_Surface* again = cache.Load(source, kSide, kSide, opaque);
    if (again == nullptr) std::abort();
    SDL_FreeSurface(again);
    SDL_FreeSurface(blank);
    return 0;
}
