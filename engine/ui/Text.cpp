/*
 * Draws a text by rasterising it in white once and tinting the kept texture on every draw. DrawUi
 * gathers what affects the raster into a Key and makes a new texture only when that key or the
 * renderer's generation changes; colour and placement are applied at draw time and leave the
 * texture alone. PreferredHeight measures through the same font call but keeps nothing.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
eHorizontalAlign HorizontalOf(eTextAnchor anchor) {
    switch (anchor) {
        case eTextAnchor::UPPER_CENTER:
        case eTextAnchor::MIDDLE_CENTER:
        case eTextAnchor::LOWER_CENTER:
            return eHorizontalAlign::CENTER;
        case eTextAnchor::UPPER_RIGHT:
        case eTextAnchor::MIDDLE_RIGHT:
        case eTextAnchor::LOWER_RIGHT:
            return eHorizontalAlign::RIGHT;
        default:
            return eHorizontalAlign::LEFT;
    }
}

// 0 bottom, 0.5 middle, 1 top.
float VerticalOf(eTextAnchor anchor) {
    switch (anchor) {
        case eTextAnchor::UPPER_LEFT:
        case eTextAnchor::UPPER_CENTER:
        case eTextAnchor::UPPER_RIGHT:
            return 1.0F;
        case eTextAnchor::LOWER_LEFT:
        case eTextAnchor::LOWER_CENTER:
        case eTextAnchor::LOWER_RIGHT:
            return 0.0F;
        default:
            return 0.5F;
    }
}
struct RewriteForTests {
    std::function<std::string(std::string_view)> rewrite;
};
EngineState<RewriteForTests> rewriteForTests;

std::string Shown(const std::string& text) {
    return rewriteForTests->rewrite ? rewriteForTests->rewrite(text) : text;
}
}  // namespace

Text::~Text() { Release(); }

void Text::Release() {
    // A texture of an older renderer went with it.
    if (texture != nullptr && textureGeneration == Graphics::Generation() && Graphics::IsActive()) {
        SDL_DestroyTexture(texture);
    }
    texture = nullptr;
    // Clearing the key also puts DrawnPixelSize back to 0 until the next successful raster.
    shown = {};
}

void Text::SetRewriteForTests(std::function<std::string(std::string_view)> rewrite) {
    rewriteForTests->rewrite = std::move(rewrite);
}

float Text::PreferredHeight(float width) const {
    // Rasterised at scale 1, so the surface's pixels count as reference units. A wrap width of 0
    // stands for no wrapping. The whole text is rasterised on each call, so callers do well to
    // keep the result.
    SDL_Surface* surface =
        FontLibrary::RenderWhite(Shown(text), std::max(1, fontSize),
                                 wrap ? std::max(1, static_cast<int>(width)) : 0, HorizontalOf(alignment));
    if (surface == nullptr) return 0.0F;
    const auto height = static_cast<float>(surface->h);
    SDL_FreeSurface(surface);
    return height;
}

void Text::DrawUi(float groupAlpha) {
    RectTransform* frame = rectTransform();
    const Canvas* canvas = frame != nullptr ? frame->canvas() : nullptr;
    if (canvas == nullptr || text.empty()) return;
    const Color drawn = DrawColor(groupAlpha);
    // A fully transparent text returns before any raster work, leaving the texture and
    // drawnScreenRect from the last draw.
    if (drawn.a <= 0.0F) return;
    // Rasterised at the canvas's scale; a tweened scale on top stretches the texture.
    const float scale = canvas->ScaleFactor();
    const Rect area = frame->rect();
    // Sizes are in pixels and at least 1: at scale 0.5 a fontSize of 60 asks for 30 pixels, and a
    // box 301 units wide is cut down to 150.
    Key wanted{Shown(text),
               std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale))),
               std::max(1, static_cast<int>(area.width * scale)),
               std::max(1, static_cast<int>(area.height * scale)),
               wrap,
               HorizontalOf(alignment)};
    if (textureGeneration != Graphics::Generation()) {
        // The pointer must be forgotten before the generation is updated: otherwise Release would
        // see matching generations and destroy a texture that went with the old renderer.
        texture = nullptr;
        textureGeneration = Graphics::Generation();
    }
    if (texture == nullptr || !(wanted == shown)) {
        Release();
        wanted.drawnPixelSize = FontLibrary::FittingSize(wanted.text, wanted.pixelSize, wanted.boxWidth,
                                                         wanted.boxHeight, wanted.wrap);
        SDL_Surface* surface = FontLibrary::RenderWhite(wanted.text, wanted.drawnPixelSize,
                                                        wanted.wrap ? wanted.boxWidth : 0, wanted.align);
        // Release has already emptied the texture and the key, so after a failure here or below
        // the next draw tries again.
        if (surface == nullptr) return;
        texture = Graphics::MakeTexture(*surface);
        textureWidth = surface->w;
        textureHeight = surface->h;
        SDL_FreeSurface(surface);
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        shown = wanted;
        textureGeneration = Graphics::Generation();
    }
    // Pixels go back to reference units: 150 pixels at scale 0.5 are 300 units.
    const float width = static_cast<float>(textureWidth) / scale;
    const float height = static_cast<float>(textureHeight) / scale;
    const eHorizontalAlign horizontal = HorizontalOf(alignment);
    const float left = horizontal == eHorizontalAlign::LEFT    ? area.x
                       : horizontal == eHorizontalAlign::RIGHT ? area.x + area.width - width
                                                               : area.x + (area.width - width) * 0.5F;
    // The free height is shared out by the anchor: in a box 100 high at y 20, text 40 high has its
    // bottom at 80 for upper, 50 for middle and 20 for lower.
    const float bottom = area.y + (area.height - height) * VerticalOf(alignment);
    const Transform& placement = transform();
    const Vector3 origin = placement.TransformPoint({left, bottom, 0.0F});
    const Vector3 right = placement.TransformPoint({left + width, bottom, 0.0F});
    const Vector3 up = placement.TransformPoint({left, bottom + height, 0.0F});
    Bounds drawnBounds;
    // The fourth corner follows from the other three; taking in all four keeps the box right when
    // the object is rotated.
    for (const Vector3& corner : {origin, right, up, right + up - origin})
        drawnBounds.Encapsulate(corner.XY());
    drawnScreenRect = {drawnBounds.min.x, drawnBounds.min.y, drawnBounds.size().x, drawnBounds.size().y};
    Graphics::DrawTexture(texture, {0, 0, textureWidth, textureHeight},
                          {origin.XY(), (right - origin).XY(), (up - origin).XY()}, drawn);
}
