/*
 * Draws a sprite or a plain coloured quad within the object's rectangle, whole or partly filled.
 * PictureQuad turns the rectangle's world corners into an origin and two axes, which DrawUi then
 * trims together with the matching part of the texture. PreparePicture asks the sprite library in
 * advance for a picture, measured by the longer side of the quad just as DrawUi does, so both ask
 * for the same size while the rectangle is unchanged.
 */
#include "engine/ui/Image.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
Quad FitAspect(Quad quad, float pictureAspect) {
    const float width = quad.axisX.Length();
    const float height = quad.axisY.Length();
    // An empty quad or picture has no usable aspect; returning early avoids dividing by zero.
    if (width <= 0.0F || height <= 0.0F || pictureAspect <= 0.0F) return quad;
    const float rectAspect = width / height;
    if (rectAspect > pictureAspect) {
        // A square picture in a 200 by 100 quad keeps 0.5 of the width: the origin moves 50 along
        // the x axis and the picture is 100 wide, centred. Working on the axes keeps this right
        // for rotated quads.
        const float keep = pictureAspect / rectAspect;
        quad.origin += quad.axisX * ((1.0F - keep) * 0.5F);
        quad.axisX = quad.axisX * keep;
    } else {
        const float keep = rectAspect / pictureAspect;
        quad.origin += quad.axisY * ((1.0F - keep) * 0.5F);
        quad.axisY = quad.axisY * keep;
    }
    return quad;
}

}  // namespace

// Needs a RectTransform, which both callers check first. Corner 0 is the origin, corner 3 ends the
// x axis and corner 1 the y axis.
Quad Image::PictureQuad(const std::optional<Vector2>& natural) const {
    const auto corners = rectTransform()->GetWorldCorners();
    const Quad quad{corners[0].XY(), (corners[3] - corners[0]).XY(), (corners[1] - corners[0]).XY()};
    return preserveAspect && natural ? FitAspect(quad, natural->x / natural->y) : quad;
}

void Image::PreparePicture() const {
    if (sprite.empty() || rectTransform() == nullptr) return;
    const std::optional<Vector2> natural = SpriteLibrary::NaturalSize(sprite);
    if (!natural) return;
    Quad quad = PictureQuad(natural);
    if (std::max(quad.axisX.Length(), quad.axisY.Length()) < 1.0F) {
        // Scaled to nothing until it pops in: made at the size it pops in to, which draws
        // every step of its growing too.
        const Rect local = rectTransform()->rect();
        const Vector3 shown = transform().ShownScale();
        // Only the side lengths matter here, so the origin stays at zero and mirrored scales lose
        // their sign.
        const Quad upright{
            {}, {std::abs(local.width * shown.x), 0.0F}, {0.0F, std::abs(local.height * shown.y)}};
        quad = preserveAspect ? FitAspect(upright, natural->x / natural->y) : upright;
    }
    SpriteLibrary::Prepare(sprite, std::max(quad.axisX.Length(), quad.axisY.Length()));
}

void Image::DrawUi(float groupAlpha) {
    if (rectTransform() == nullptr) return;
    const Color drawn = DrawColor(groupAlpha);
    if (drawn.a <= 0.0F) return;
    const std::optional<Vector2> natural = sprite.empty() ? std::nullopt : SpriteLibrary::NaturalSize(sprite);
    // An empty sprite name means a plain coloured quad, but a named sprite without a known size
    // draws nothing.
    if (!sprite.empty() && !natural) return;
    Quad quad = PictureQuad(natural);
    const SpriteTexture* picture = nullptr;
    if (natural) {
        const float pixels = std::max(quad.axisX.Length(), quad.axisY.Length());
        // Scaled to nothing (waiting to pop in): a picture made for it would be a pixel, never seen.
        if (pixels <= 0.0F) return;
        picture = SpriteLibrary::Texture(sprite, pixels);
        if (picture == nullptr) return;
    }
    const float fill = type == eImageType::FILLED ? std::clamp(fillAmount, 0.0F, 1.0F) : 1.0F;
    if (fill <= 0.0F) return;
    // A full radial fill shows everything, so it takes the ordinary path below.
    if (type == eImageType::FILLED && fillMethod == eFillMethod::RADIAL_360 && fill < 1.0F) {
        Graphics::DrawRadialFill(picture != nullptr ? picture->texture : nullptr, quad, drawn, fillOrigin,
                                 fill, fillClockwise);
        return;
    }
    TextureRegion region{0, 0, picture != nullptr ? picture->width : 0,
                         picture != nullptr ? picture->height : 0};
    if (fill < 1.0F) {
        const bool fromFar = fillOrigin == 1;
        if (fillMethod == eFillMethod::HORIZONTAL) {
            // The texture region and the quad shrink by the same share, so the picture is cut off
            // rather than squeezed. At a fill of 0.25 a 64-pixel picture shows 16 columns; from
            // the far end they start at column 48 and the quad starts three quarters along.
            const int shown = static_cast<int>(std::lround(static_cast<float>(region.width) * fill));
            if (fromFar) {
                region.x = region.width - shown;
                quad.origin += quad.axisX * (1.0F - fill);
            }
            region.width = shown;
            quad.axisX = quad.axisX * fill;
        } else {
            const int shown = static_cast<int>(std::lround(static_cast<float>(region.height) * fill));
            if (fromFar) {
                quad.origin += quad.axisY * (1.0F - fill);
            } else {
                // Texture rows run against the y axis, so filling from the near end takes the last
                // rows, while filling from the far end keeps row 0 and moves the quad instead.
                region.y = region.height - shown;
            }
            region.height = shown;
            quad.axisY = quad.axisY * fill;
        }
    }
    if (picture == nullptr) {
        Graphics::FillQuad(quad, drawn);
    } else {
        Graphics::DrawTexture(picture->texture, region, quad, drawn, picture->opaque);
    }
}
