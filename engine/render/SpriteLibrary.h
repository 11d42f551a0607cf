#pragma once

#include "engine/core/Vector2.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Texture;

// A picture rasterised for the current renderer.
struct SpriteTexture final {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel fully covered, so that it can be drawn without blending.
    bool opaque = false;
};

// Pictures by path under content/sprites ("Players/PigIdle" is Players/PigIdle.svg). Sizes
// come from the SVG's own header. A picture is rasterised at the pixel size it is drawn at,
// so that drawing copies it without scaling; while its size keeps changing (a tween, a
// zoom) a size already rasterised from a little below to twice the wanted one is drawn
// scaled instead, and the picture gets its own size once that holds still for a few
// frames. Each size is cached until it has not been drawn for a while. Rasterising in the
// background (windowed play), a new size is made on another thread while the nearest size
// already made stands in, so that no frame waits for it; only a picture's first size is
// rasterised at once. Headless runs rasterise at once, so that every frame is reproducible.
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

    static void SetRasteriseInBackground(bool inBackground);
    // Keeps rasterised pictures in the folder for later runs and reads them from there (see
    // PictureCache); an empty path keeps none, as by default.
    static void KeepPicturesIn(const std::filesystem::path& folder);
    static bool RasterisesInBackground();
    // How many pictures a frame's drawing has waited to rasterise so far.
    static long RasterisedWhileDrawing();
    // The longer sides of the sizes of the picture held as textures, smallest first.
    static std::vector<int> SizesHeld(std::string_view path);
    // What the pictures' textures hold, in bytes.
    static std::size_t TextureBytes();
    // A scene about to be prepared: what the last one prepared may go.
    static void BeginScene();
    // Once what a new scene shows first is prepared, before its first frame is drawn: drops
    // the sizes the last scene used that it does not show, so that they are not held while
    // its first pictures are made.
    static void ForgetWhatTheSceneDoesNotShow();
    // From here on the scene prepares what it has not shown yet, within its budget.
    static void BeginPreparingAhead();
    // Rasterises in the background, ahead of its first draw, a size the scene will draw the
    // picture at, and keeps it while the scene lasts (only when rasterising in the background,
    // and within a budget a scene).
    static void Prepare(std::string_view path, float longerSidePixels);
    // After a scene's first frame and its preparation: drops the sizes the last scene used
    // that this one neither drew nor prepared.
    static void ForgetWhatTheSceneDoesNotUse();
    // Waits for the sizes being made in the background and takes them up.
    static void FinishBackgroundWork();
    // Whether sizes are being made, or wait to be, in the background; frames take them up.
    static bool BackgroundWorkPending();

    // Called once a frame after drawing; drops textures unused for a while.
    static void EndFrame();
    // Frees the textures of the current renderer; called before it is destroyed.
    static void ReleaseTextures();
};
