#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/PixelCount.h"
#include "engine/render/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_Rect;

// A textured parallelogram in screen pixels (origin bottom left): the corner where the
// picture's lower-left lies and its two edges from there. Mirroring is an edge pointing back.
struct Quad final {
    Vector2 origin;
    Vector2 axisX;
    Vector2 axisY;
};

// A part of a texture in its own pixels, measured from its top-left corner.
struct TextureRegion final {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The drawing surface of the current frame. Callers speak screen pixels with the origin at
// the bottom left, as cameras and the user interface do; the flip to the renderer's
// top-left origin happens here alone. Drawing is recorded and reaches the renderer at
// EndFrame, without what a later opaque picture or fill covers.
class Graphics final {
public:
    // Called by the display that owns the renderer; null when drawing stops. A display
    // drawing into memory passes its frame, so that what SDL's software renderer blends
    // slowly is blended there directly.
    static void SetRenderer(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame = nullptr);
    static SDL_Renderer* Renderer();
    static bool IsActive();
    static int Width();
    static int Height();
    // Changes whenever the renderer does: textures made for an older one are gone.
    static int Generation();
    // A texture of the picture for the current renderer (the caller frees both); its pixels
    // stay readable for blending when the frame is in memory.
    static SDL_Texture* MakeTexture(SDL_Surface& picture);
    // A number naming a texture made by MakeTexture, never given to another in the process
    // (a new texture may take the address of one that went); 0 for others.
    static std::uint64_t TextureId(SDL_Texture* texture);
    // What the copies of pictures prepared mirrored, turned or squeezed hold.
    static std::size_t PreparedCopyBytes();

    static void Clear(Color color);
    // Draws the frame's recorded drawing onto the renderer.
    static void EndFrame();
    // Set by a display whose target holds the last frame (a window's), so that a frame is
    // drawn again only where it differs from the last one; called after SetRenderer.
    static void KeepFramesOnTarget(bool keeps);
    // The target lost the last frame (uncovered, resized): the next frame is drawn whole.
    static void RedrawWhole();
    // On a target that keeps frames, whether the last frame changed anything, and the
    // rectangles it drew again (none when it drew the whole).
    static bool LastFrameChanged();
    static const std::vector<SDL_Rect>& LastFrameParts();
    // What the last frame wrote.
    static PixelCount PixelsDrawn();
    static void FillRect(const Rect& screenRect, Color color);
    // Limits drawing to a rectangle of screen pixels; null lifts the limit.
    static void SetClip(const Rect* screenRect);
    // An opaque texture at full alpha is copied without blending, which costs a fraction.
    static void DrawTexture(SDL_Texture* texture, const TextureRegion& region, const Quad& quad, Color color,
                            bool opaque = false);
    static void FillQuad(const Quad& quad, Color color);
    // Triangles with positions in screen pixels; the texture may be null.
    static void DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices,
                              const std::vector<int>& indices);
    // Only fillAmount (0 to 1) of the picture (a plain colour when the texture is null), as a
    // clock hand sweeping from the bottom (fillOrigin 0), right (1), top (2) or left (3).
    static void DrawRadialFill(SDL_Texture* texture, const Quad& quad, Color color, int fillOrigin,
                               float fillAmount, bool clockwise);
    static SDL_Color ToSdlColor(Color color);
    static Vector2 ToTarget(Vector2 screenPoint);
};
