#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>

// Pictures turned by quarter turns or stretched (and perhaps mirrored) as they are drawn, each made once
// into a texture of its own at its drawn size and orientation, so that drawing it is a
// plain copy. SDL's software renderer would otherwise flip, turn or stretch it through
// temporary surfaces on every draw. Only textures whose pixels can be read (those made for
// a frame in memory) qualify; the others are drawn by the renderer as before.
class PreparedCopies final {
public:
    // How a picture's region is drawn: at width x height along its own axes, which point
    // on the target (y down) along the unit steps right and up (each axis-aligned).
    struct Shape {
        SDL_Rect source{};
        int width = 0;
        int height = 0;
        SDL_Point right{1, 0};
        SDL_Point up{0, -1};
    };

    PreparedCopies() = default;
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;
    ~PreparedCopies() = default;

    // The texture as drawn, with its size on the target; null when it cannot be made, or,
    // for a stretch, until the same one is asked for in two frames running (a size in a
    // tween changes every frame and is drawn by the renderer meanwhile).
    SDL_Texture* Get(SDL_Texture* texture, std::uint64_t textureId, const Shape& shape, int& drawnWidth,
                     int& drawnHeight);
    // Called once a frame after drawing: lets go of what was not drawn lately, and keeps
    // within the bound.
    void EndFrame();
    // Destroys every texture, while their renderer is still there.
    void Release();
    // Forgets every texture, which a renderer that went took with it.
    void Forget();
    std::size_t Count() const { return entries.size(); }
    std::size_t Bytes() const { return bytes; }

private:
    struct Key {
        std::uint64_t textureId = 0;
        int x = 0, y = 0, w = 0, h = 0, width = 0, height = 0;
        int orientation = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    std::map<Key, Entry> entries;
    std::size_t bytes = 0;
    long frame = 0;
};
