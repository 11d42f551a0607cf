#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Texture;

// A picture rasterised for the current renderer.
struct SpriteTexture final {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Pictures by path under content/sprites ("Players/PigIdle" is Players/PigIdle.svg). Sizes
// come from the SVG's own header; pictures are rasterised at the size the screen needs,
// rounded up to a ladder of sizes a quarter octave apart, and a size already rasterised is
// drawn for any wanted size from a little above it to half of it, so that a scale tween or
// a zoom rasterises little or nothing. Each size is cached until it has not been drawn for
// a while.
class SpriteLibrary final {
public:
    // The picture's own size in pixels (the SVG's width and height, else its viewBox), or
    // nothing, with one log line per path, when it cannot be read.
    static std::optional<Vector2> NaturalSize(std::string_view path);
    static bool Exists(std::string_view path) { return NaturalSize(path).has_value(); }
    // A texture for drawing the picture with its longer side at the given pixels; null
    // without a renderer.
    static const SpriteTexture* Texture(std::string_view path, float longerSidePixels);
    // A soft white dot, the default picture of a particle.
    static const SpriteTexture* Disc();
    static std::filesystem::path FileOf(std::string_view path);
    // The rasterised size for a wanted size: the next rung of the ladder.
    static int BucketFor(float longerSidePixels);

    // Called once a frame after drawing; drops textures unused for a while.
    static void EndFrame();
    // Frees the textures of the current renderer; called before it is destroyed.
    static void ReleaseTextures();
};
