/*
 * Turns drawing requests in screen space, where y grows upwards, into commands in target pixels,
 * where y grows downwards. SetRenderer comes first, since without a renderer the drawing calls
 * record nothing. The calls then add to one DrawList, and EndFrame replays it onto the renderer
 * and keeps the pixel count for PixelsDrawn. Pictures take the cheapest route their shape allows,
 * from a plain copy down to textured triangles, and a frame held in memory opens further shortcuts
 * for mirrored, turned or stretched pictures.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/PreparedCopies.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// The renderer and the surface are borrowed: SetRenderer stores them and nothing here frees them.
// The recorded frame and the prepared copies both belong to the current renderer, so both are
// dropped when it changes.
struct Target {
    SDL_Renderer* current = nullptr;
    SDL_Surface* frameInMemory = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
    // Goes up whenever SetRenderer gets a different renderer, null included, so going from one
    // renderer to null and then to another adds 2. Code that holds textures can compare it with a
    // number saved earlier to learn that their renderer has gone.
    int generation = 0;
    DrawList frame;
    PixelCount lastFrame;
    PreparedCopies prepared;
};
EngineState<Target> drawing;

// Clamping comes first because a value outside 0 to 1 would wrap round in the cast. Halves round
// up: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

SDL_Color Graphics::ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace {
SDL_Color ToSdl(Color color) { return Graphics::ToSdlColor(color); }

// The sign tells which way b lies from a. With y downwards an upright picture has axes (1, 0) and
// (0, -1), which gives -1; a positive result means the picture is mirrored.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// Passing the current renderer again, as after a resize, only updates the surface and the size;
// the generation, the recorded commands and the prepared copies stay.
void Graphics::SetRenderer(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame) {
    if (renderer != drawing->current) {
        ++drawing->generation;
        // Whatever was recorded for a renderer that goes is dropped with it. A display
        // hands its renderer back (null) before destroying it; otherwise the textures went
        // with it.
        drawing->frame = {};
        if (renderer == nullptr) {
            drawing->prepared.Release();
        } else {
            drawing->prepared.Forget();
        }
    }
    drawing->current = renderer;
    drawing->frameInMemory = frame;
    drawing->targetWidth = width;
    drawing->targetHeight = height;
}

SDL_Renderer* Graphics::Renderer() { return drawing->current; }

bool Graphics::IsActive() { return drawing->current != nullptr; }

int Graphics::Width() { return drawing->targetWidth; }

int Graphics::Height() { return drawing->targetHeight; }

int Graphics::Generation() { return drawing->generation; }

namespace {
// Only an ARGB8888 picture may take the streaming route, because SDL_UpdateTexture copies the
// bytes without converting them. Other formats are left to SDL, which converts them itself.
SDL_Texture* MakeTextureFor(SDL_Renderer* renderer, SDL_Surface& picture, bool inMemory) {
    if (!inMemory || picture.format->format != SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer, &picture);
    // A streaming texture of the software renderer is a surface whose pixels can be read.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             picture.w, picture.h);
    // A texture that could not be filled is destroyed here, so the caller gets either a complete
    // texture or null.
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, picture.pixels, picture.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}
}  // namespace

SDL_Texture* Graphics::MakeTexture(SDL_Surface& picture) {
    if (drawing->current == nullptr) return nullptr;
    SDL_Texture* texture = MakeTextureFor(drawing->current, picture, drawing->frameInMemory != nullptr);
    if (texture == nullptr) return nullptr;
    // Never repeated in the process, unlike the address of a texture made after another went.
    // The user data carries the number and is never followed as a pointer.
    static std::atomic<std::uint64_t> lastId{0};
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(++lastId)));
    return texture;
}

// The counter is raised before use, so numbers start at 1 and 0 stands for no texture, or for one
// whose user data was never set.
std::uint64_t Graphics::TextureId(SDL_Texture* texture) {
    return texture != nullptr ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0U;
}

// Mirrors a point about the target's height: at a height of 720, y 100 becomes 620. Directions
// must not go through here; they only change the sign of their y.
Vector2 Graphics::ToTarget(Vector2 screenPoint) {
    return {screenPoint.x, static_cast<float>(drawing->targetHeight) - screenPoint.y};
}

void Graphics::Clear(Color color) {
    if (drawing->current == nullptr) return;
    drawing->frame.Clear(ToSdl(color));
}

// The replay has to come first: recorded commands may name textures of the prepared copies, which
// must still exist while they are drawn.
void Graphics::EndFrame() {
    if (drawing->current == nullptr) return;
    drawing->lastFrame = drawing->frame.Replay(drawing->current, drawing->targetWidth, drawing->targetHeight,
                                               drawing->frameInMemory);
    drawing->prepared.EndFrame();
}

std::size_t Graphics::PreparedCopyBytes() { return drawing->prepared.Bytes(); }

void Graphics::KeepFramesOnTarget(bool keeps) { drawing->frame.SetTargetKeepsFrames(keeps); }

void Graphics::RedrawWhole() { drawing->frame.ForgetLastFrame(); }

bool Graphics::LastFrameChanged() { return drawing->frame.LastChange() != DrawList::eChange::NOTHING; }

const std::vector<SDL_Rect>& Graphics::LastFrameParts() { return drawing->frame.ChangedRects(); }

PixelCount Graphics::PixelsDrawn() { return drawing->lastFrame; }

// A screen rectangle is placed by its lower edge and SDL's by its upper one, so the height is
// subtracted too: y 100 and height 50 on a 720 pixel target start at 570.
void Graphics::FillRect(const Rect& screenRect, Color color) {
    if (drawing->current == nullptr) return;
    const SDL_FRect target{screenRect.x,
                           static_cast<float>(drawing->targetHeight) - screenRect.y - screenRect.height,
                           screenRect.width, screenRect.height};
    drawing->frame.Fill(target, ToSdl(color));
}

void Graphics::SetClip(const Rect* screenRect) {
    if (drawing->current == nullptr) return;
    if (screenRect == nullptr) {
        drawing->frame.SetClip(nullptr);
        return;
    }
    // Edges round outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 runs
    // from 10 to 16.
    const int left = static_cast<int>(std::floor(screenRect->x));
    const int top = static_cast<int>(
        std::floor(static_cast<float>(drawing->targetHeight) - screenRect->y - screenRect->height));
    const int right = static_cast<int>(std::ceil(screenRect->x + screenRect->width));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(drawing->targetHeight) - screenRect->y));
    // SDL reads an empty clip rectangle as none at all; a one-pixel rectangle off the
    // surface clips everything.
    SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    // A width or height that came out negative was raised to 0 above, so it clips everything as
    // well.
    if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
    drawing->frame.SetClip(&clip);
}

// The quad's origin is the picture's lower left corner, axisX runs along its bottom edge and axisY
// up its left edge. The routes below are tried in order and each returns once it has recorded its
// command, so a later one may rely on the earlier tests having failed.
void Graphics::DrawTexture(SDL_Texture* texture, const TextureRegion& region, const Quad& quad, Color color,
                           bool opaque) {
    if (drawing->current == nullptr || texture == nullptr || region.width <= 0 || region.height <= 0) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const Vector2 origin = ToTarget(quad.origin);
    // Axes are directions, so only the sign of y changes: (0, 50) becomes (0, -50).
    const Vector2 axisX{quad.axisX.x, -quad.axisX.y};
    const Vector2 axisY{quad.axisY.x, -quad.axisY.y};
    const float width = axisX.Length();
    const float height = axisY.Length();
    // Sides this short would also pass the right angle test below, since both sides of that
    // comparison come near zero.
    if (width < 0.01F || height < 0.01F) return;
    // An opaque picture may replace the pixels beneath it only at full tint alpha; once faded it
    // has to be mixed with them.
    const bool blended = !opaque || c.a != 255;
    // Comparing with the product of the lengths makes this a test on the cosine, so its limit of
    // 0.001 allows about 0.06 degrees off a right angle at any size.
    if (std::fabs(Vector2::Dot(axisX, axisY)) <= 1e-3F * width * height) {
        // Right angles (any turn about the screen axis, any mirroring) take the filtered copy.
        const Vector2 center = origin + (axisX + axisY) * 0.5F;
        SDL_FRect target{center.x - width * 0.5F, center.y - height * 0.5F, width, height};
        const auto regionWidth = static_cast<float>(region.width);
        const auto regionHeight = static_cast<float>(region.height);
        // A picture a hair off its own size (a tile drawn a little larger, so that tiles meet)
        // is copied as it is: a pixel or two lost at its edges is not seen, a stretch costs.
        const auto near = [](float drawn, float own) {
            // The slack is one pixel up to a size of 500 and 0.2% beyond: a side of 256 may be
            // drawn up to 257, one of 2000 up to 2004.
            return std::fabs(drawn - own) <= std::max(1.0F, own * 0.002F);
        };
        if (near(width, regionWidth) && near(height, regionHeight)) {
            // Taking over the region's own size makes the exact float comparisons below hold, and
            // whole-pixel corners let the pixels be copied one to one.
            target = {std::round(center.x - regionWidth * 0.5F), std::round(center.y - regionHeight * 0.5F),
                      regionWidth, regionHeight};
        }
        const SDL_Rect source{region.x, region.y, region.width, region.height};
        // Every mirroring is written as a vertical flip plus a turn. Mirrored left to right, the
        // axes are (-1, 0) and (0, -1): the cross product is 1, so the picture is flipped, and the
        // angle below comes out as 180 degrees.
        const SDL_RendererFlip flip = Cross(axisX, axisY) > 0.0F ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        const bool upright = flip == SDL_FLIP_NONE && std::fabs(axisX.y) <= 1e-4F * width && axisX.x > 0.0F;
        if (upright && target.w == regionWidth && target.h == regionHeight) {
            drawing->frame.Copy(texture, source, target, c, blended);
            return;
        }
        const bool level = std::fabs(axisX.y) <= 1e-4F * width;
        const bool ownSize = target.w == regionWidth && target.h == regionHeight;
        // Here each axis gives its own flip instead of a flip and an angle, so a half turn becomes
        // both flips together.
        if (drawing->frameInMemory != nullptr && level && ownSize) {
            // Mirrored (or half turned) at its own size: read backwards straight onto the frame.
            const int mirror =
                (axisX.x < 0.0F ? SDL_FLIP_HORIZONTAL : 0) | (axisY.y > 0.0F ? SDL_FLIP_VERTICAL : 0);
            drawing->frame.Copy(texture, source, target, c, blended, static_cast<SDL_RendererFlip>(mirror));
            return;
        }
        // Turned a quarter or squeezed: drawn from a copy made that way once.
        const bool alongAxes = level || std::fabs(axisX.x) <= 1e-4F * width;
        if (drawing->frameInMemory != nullptr && alongAxes) {
            // Reduces an axis to a step of one pixel along the frame, dropping the slight tilt
            // allowed above: (0.001, -40) becomes (0, -1).
            const auto step = [](Vector2 axis) {
                return std::fabs(axis.x) >= std::fabs(axis.y) ? SDL_Point{axis.x > 0.0F ? 1 : -1, 0}
                                                              : SDL_Point{0, axis.y > 0.0F ? 1 : -1};
            };
            // Sizes are measured along the picture's own axes, before any turn, and kept to at
            // least 1, since a side of 0.3 pixels would round to 0.
            const PreparedCopies::Shape shape{
                source, ownSize ? region.width : std::max(1, static_cast<int>(std::lround(width))),
                ownSize ? region.height : std::max(1, static_cast<int>(std::lround(height))), step(axisX),
                step(axisY)};
            int drawnWidth = 0;
            int drawnHeight = 0;
            // Get reports the size of the copy, which is then centred where the quad is. On null
            // the picture falls through to the renderer's own routes below.
            if (SDL_Texture* copy =
                    drawing->prepared.Get(texture, TextureId(texture), shape, drawnWidth, drawnHeight)) {
                const auto w = static_cast<float>(drawnWidth);
                const auto h = static_cast<float>(drawnHeight);
                drawing->frame.Copy(copy, {0, 0, drawnWidth, drawnHeight},
                                    {std::round(center.x - w * 0.5F), std::round(center.y - h * 0.5F), w, h},
                                    c, blended);
                return;
            }
        }
        // The software renderer turns or mirrors through temporary surfaces; an upright
        // picture is copied straight onto the frame.
        if (upright) {
            drawing->frame.Copy(texture, source, target, c, blended);
            return;
        }
        // A quarter turn swaps the rectangle's sides on the frame.
        const bool sideways = std::fabs(axisX.x) < std::fabs(axisX.y);
        const float drawnWidth = sideways ? target.h : target.w;
        const float drawnHeight = sideways ? target.w : target.h;
        const SDL_FRect bounds{center.x - drawnWidth * 0.5F, center.y - drawnHeight * 0.5F, drawnWidth,
                               drawnHeight};
        // With y downwards atan2 grows clockwise, as SDL's angles do: an axisX pointing down the
        // frame, (0, 1), gives 90.
        const double angle = std::atan2(axisX.y, axisX.x) * 180.0 / std::numbers::pi;
        drawing->frame.CopyTurned(texture, source, target, angle, flip, c, blended, bounds);
        return;
    }
    // The axes are not at right angles, so no turned rectangle fits and the quad is drawn as two
    // triangles. Texture coordinates are fractions of the whole texture: a region at x 64, 32
    // wide, in a texture of 256 runs from 0.25 to 0.375.
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float u0 = static_cast<float>(region.x) / static_cast<float>(textureWidth);
    const float u1 = static_cast<float>(region.x + region.width) / static_cast<float>(textureWidth);
    const float vTop = static_cast<float>(region.y) / static_cast<float>(textureHeight);
    const float vBottom = static_cast<float>(region.y + region.height) / static_cast<float>(textureHeight);
    // The vertices stay white because the tint goes to Triangles separately; DrawTriangles does it
    // the other way round.
    const SDL_Color white{255, 255, 255, 255};
    auto vertex = [&](Vector2 p, float u, float v) { return SDL_Vertex{{p.x, p.y}, white, {u, v}}; };
    const SDL_Vertex vertices[4] = {vertex(origin, u0, vBottom), vertex(origin + axisX, u1, vBottom),
                                    vertex(origin + axisX + axisY, u1, vTop),
                                    vertex(origin + axisY, u0, vTop)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawing->frame.Triangles(texture, c, vertices, indices);
}

void Graphics::FillQuad(const Quad& quad, Color color) {
    if (quad.axisX.y == 0.0F && quad.axisY.x == 0.0F) {
        // Upright: a rectangle fill, which blends faster than triangles.
        const Vector2 far = quad.origin + quad.axisX + quad.axisY;
        // An axis may point left or down, so the lower corner is looked for: origin x 100 with
        // axisX.x -40 fills from 60, 40 wide.
        FillRect({std::min(quad.origin.x, far.x), std::min(quad.origin.y, far.y), std::fabs(quad.axisX.x),
                  std::fabs(quad.axisY.y)},
                 color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    auto vertex = [&c](Vector2 p) { return SDL_Vertex{{p.x, p.y}, c, {0.0F, 0.0F}}; };
    std::vector<SDL_Vertex> vertices = {vertex(quad.origin), vertex(quad.origin + quad.axisX),
                                        vertex(quad.origin + quad.axisX + quad.axisY),
                                        vertex(quad.origin + quad.axisY)};
    // The vertices are still in screen space, as DrawTriangles does the flip; passing them through
    // ToTarget first would undo it.
    DrawTriangles(nullptr, vertices, {0, 1, 2, 0, 2, 3});
}

namespace {
// The point where a ray from the square's centre leaves the unit square.
Vector2 OnSquare(Vector2 direction) {
    // Scales the larger component to 0.5: (0, -1) lands on (0.5, 0) and (1, 1) on the corner (1,
    // 1). The direction must not be zero.
    const float reach = 0.5F / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vector2(0.5F, 0.5F) + direction * reach;
}
}  // namespace

// Draws the part of the quad swept from a starting edge as a fan of triangles about its centre,
// always with the whole texture. The work is done in a unit square with y upwards, which the
// quad's axes then map to the screen.
void Graphics::DrawRadialFill(SDL_Texture* texture, const Quad& quad, Color color, int fillOrigin,
                              float fillAmount, bool clockwise) {
    // Starting directions by fillOrigin: 0 bottom, 1 right, 2 top, 3 left; other values are
    // clamped to the nearest.
    static constexpr Vector2 kStarts[4] = {{0.0F, -1.0F}, {1.0F, 0.0F}, {0.0F, 1.0F}, {-1.0F, 0.0F}};
    const Vector2 start = kStarts[std::clamp(fillOrigin, 0, 3)];
    const float sweep = std::clamp(fillAmount, 0.0F, 1.0F) * 2.0F * std::numbers::pi_v<float>;
    if (sweep <= 0.0F) return;
    const float turn = clockwise ? -1.0F : 1.0F;
    auto direction = [&](float angle) {
        const float c = std::cos(turn * angle);
        const float s = std::sin(turn * angle);
        return Vector2(start.x * c - start.y * s, start.x * s + start.y * c);
    };
    // The fan needs a vertex wherever the sweep passes a corner of the square.
    std::vector<float> angles{0.0F};
    // Each start is the middle of an edge, so corners lie 45, 135, 225 and 315 degrees on, already
    // in rising order. A quarter fill gives the angles 0, 45 and 90 and so two triangles. The
    // strict comparison leaves a corner met exactly at the end to the sweep's own vertex.
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (static_cast<float>(corner) + 0.5F) * std::numbers::pi_v<float> * 0.5F;
        if (angle < sweep) angles.push_back(angle);
    }
    angles.push_back(sweep);
    const SDL_Color drawn = ToSdlColor(color);
    auto vertex = [&](Vector2 unit) {
        const Vector2 screen = quad.origin + quad.axisX * unit.x + quad.axisY * unit.y;
        return SDL_Vertex{{screen.x, screen.y}, drawn, {unit.x, 1.0F - unit.y}};
    };
    std::vector<SDL_Vertex> vertices{vertex({0.5F, 0.5F})};
    std::vector<int> indices;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        vertices.push_back(vertex(OnSquare(direction(angles[i]))));
        // Vertex 0 is the centre, so the point for angle i is vertex i + 1, and each triangle
        // joins it to the point before.
        if (i > 0) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i) + 1});
    }
    DrawTriangles(texture, vertices, indices);
}

// Flips the caller's vertices in place, so a vector passed a second time would be turned back
// upside down; fill it afresh for each call. The indices are passed on unchecked.
void Graphics::DrawTriangles(SDL_Texture* texture, std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices) {
    if (drawing->current == nullptr || vertices.empty()) return;
    for (SDL_Vertex& vertex : vertices)
        vertex.position.y = static_cast<float>(drawing->targetHeight) - vertex.position.y;
    drawing->frame.Triangles(texture, {255, 255, 255, 255}, vertices, indices);
}
