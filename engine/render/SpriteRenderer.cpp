/*
 * Draws one picture as a quad centred on its object, and works out the bounds of that quad.
 * LocalSize is the base for the bounds, for drawing and for preparing, and a zero side there means
 * nothing is drawn. PreparePictures and Draw both measure the quad's longer side on screen and
 * pass it to SpriteLibrary, so a size prepared ahead matches the one later drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

// A 200 by 100 pixel picture at 100 pixels per unit measures 2 by 1.
Vector2 SpriteRenderer::LocalSize() const {
    if (size.x != 0.0F || size.y != 0.0F) return size;
    const std::optional<Vector2> natural = SpriteLibrary::NaturalSize(sprite);
    if (!natural || pixelsPerUnit <= 0.0F) return {};
    return *natural / pixelsPerUnit;
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds bounds;
    const Vector2 local = LocalSize();
    if (local.x == 0.0F || local.y == 0.0F) return bounds;
    const Vector2 half = local * 0.5F;
    // All four corners are needed because the object may be rotated: a unit square turned 45
    // degrees spans about 1.41 on both axes.
    for (Vector2 corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y), Vector2(half.x, half.y),
                           Vector2(-half.x, half.y)}) {
        bounds.Encapsulate(transform().TransformPoint(corner).XY());
    }
    return bounds;
}

void SpriteRenderer::PreparePictures(const Camera& camera) const {
    const Vector2 local = LocalSize();
    if (local.x == 0.0F || local.y == 0.0F) return;
    const Quad quad = ScreenQuad(camera, local * -0.5F, local);
    float pixels = std::max(quad.axisX.Length(), quad.axisY.Length());
    if (pixels < 1.0F) {
        // Scaled to nothing until it pops in: made at the size it pops in to, which draws
        // every step of its growing too.
        const Vector3 shown = transform().ShownScale();
        const float screenPixelsPerUnit =
            (camera.WorldToScreenPoint({1.0F, 0.0F, 0.0F}) - camera.WorldToScreenPoint({})).XY().Length();
        pixels = screenPixelsPerUnit * std::max(std::abs(local.x * shown.x), std::abs(local.y * shown.y));
    }
    SpriteLibrary::Prepare(sprite, pixels);
}

void SpriteRenderer::Draw(const Camera& camera) {
    const Vector2 local = LocalSize();
    if (local.x == 0.0F || local.y == 0.0F || color.a <= 0.0F || fillAmount <= 0.0F) return;
    Quad quad = ScreenQuad(camera, local * -0.5F, local);
    const float pixels = std::max(quad.axisX.Length(), quad.axisY.Length());
    // Scaled to nothing (waiting to pop in): a picture made for it would be a pixel, never seen.
    if (pixels <= 0.0F) return;
    const SpriteTexture* picture = SpriteLibrary::Texture(sprite, pixels);
    if (picture == nullptr) return;
    // Flipping starts the quad at its far edge and reverses the axis, so it covers the same area:
    // origin 10 with axis 40 becomes origin 50 with axis -40.
    if (flipX) {
        quad.origin += quad.axisX;
        quad.axisX = -quad.axisX;
    }
    if (flipY) {
        quad.origin += quad.axisY;
        quad.axisY = -quad.axisY;
    }
    if (fillAmount < 1.0F) {
        constexpr int kFromTop = 2;
        Graphics::DrawRadialFill(picture->texture, quad, color, kFromTop, fillAmount, true);
        return;
    }
    Graphics::DrawTexture(picture->texture, {0, 0, picture->width, picture->height}, quad, color,
                          picture->opaque);
}
