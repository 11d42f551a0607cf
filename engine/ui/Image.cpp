/*
 * Turns the image's rectangle, sprite and fill settings into one draw: a plain quad, a textured
 * quad or a triangle fan. The world corners become an origin and two edge vectors, so rotation and
 * scale carry through every later step. The aspect fit shrinks that quad first; a partial fill
 * then cuts the fitted quad, so the fill is measured on the picture and not on the whole
 * rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Shortens one axis about its middle and leaves the other alone. A square picture in a 200 by 100
// rectangle has rectAspect 2 and keep 0.5: the origin moves 50 along x and the width becomes 100.
Quad FitAspect(Quad quad, float pictureAspect) {
    const float width = quad.axisX.Length();
    const float height = quad.axisY.Length();
    // A flat rectangle or picture would lead to a division by zero below, so the quad stays as it
    // is.
    if (width <= 0.0F || height <= 0.0F || pictureAspect <= 0.0F) return quad;
    const float rectAspect = width / height;
    if (rectAspect > pictureAspect) {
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

// The point where a ray from the square's centre leaves the unit square.
Vector2 OnSquare(Vector2 direction) {
    // Scaling by the larger component puts that one exactly 0.5 from the centre: (0.6, 0.8) gives
    // reach 0.625 and the point (0.875, 1). The direction must not be zero.
    const float reach = 0.5F / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vector2(0.5F, 0.5F) + direction * reach;
}
void DrawRadial(const Quad& quad, const SpriteTexture* picture, Color drawn, int fillOrigin, float fillAmount,
                bool fillClockwise) {
    // Directions from the centre to the middle of the bottom, right, top and left edges, with y
    // upwards. An origin outside 0 to 3 is clamped, so 7 starts at the left.
    static constexpr Vector2 kStarts[4] = {{0.0F, -1.0F}, {1.0F, 0.0F}, {0.0F, 1.0F}, {-1.0F, 0.0F}};
    const Vector2 start = kStarts[std::clamp(fillOrigin, 0, 3)];
    const float sweep = std::clamp(fillAmount, 0.0F, 1.0F) * 2.0F * std::numbers::pi_v<float>;
    // With y upwards a positive angle turns anticlockwise, hence the minus for clockwise: from the
    // bottom, a quarter turn then points left.
    const float turn = fillClockwise ? -1.0F : 1.0F;
    auto direction = [&](float angle) {
        const float c = std::cos(turn * angle);
        const float s = std::sin(turn * angle);
        return Vector2(start.x * c - start.y * s, start.x * s + start.y * c);
    };
    // The fan needs a vertex wherever the sweep passes a corner of the square.
    std::vector<float> angles{0.0F};
    // Starts are edge middles, so corners lie at 45, 135, 225 and 315 degrees whichever way the
    // hand turns. Half a fill gives the angles 0, 45, 135 and 180.
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (static_cast<float>(corner) + 0.5F) * std::numbers::pi_v<float> * 0.5F;
        if (angle < sweep) angles.push_back(angle);
    }
    angles.push_back(sweep);
    const SDL_Color color = Graphics::ToSdlColor(drawn);
    auto vertex = [&](Vector2 unit) {
        const Vector2 screen = quad.origin + quad.axisX * unit.x + quad.axisY * unit.y;
        // Texture coordinates run down from the top while the unit square runs up, so y is
        // flipped.
        return SDL_Vertex{{screen.x, screen.y}, color, {unit.x, 1.0F - unit.y}};
    };
    // Vertex 0 is the centre and rim point i is vertex i + 1, so the triangle closed by rim point
    // i is 0, i, i + 1.
    std::vector<SDL_Vertex> vertices{vertex({0.5F, 0.5F})};
    std::vector<int> indices;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        vertices.push_back(vertex(OnSquare(direction(angles[i]))));
        if (i > 0) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i) + 1});
    }
    Graphics::DrawTriangles(picture != nullptr ? picture->texture : nullptr, vertices, indices);
}
}  // namespace

void Image::DrawUi(float groupAlpha) {
    RectTransform* frame = rectTransform();
    if (frame == nullptr) return;
    const Color drawn = DrawColor(groupAlpha);
    if (drawn.a <= 0.0F) return;
    const auto corners = frame->GetWorldCorners();
    Quad quad{corners[0].XY(), (corners[3] - corners[0]).XY(), (corners[1] - corners[0]).XY()};
    const SpriteTexture* picture = nullptr;
    if (!sprite.empty()) {
        const std::optional<Vector2> natural = SpriteLibrary::NaturalSize(sprite);
        if (!natural) return;
        if (preserveAspect) quad = FitAspect(quad, natural->x / natural->y);
        // Asked for after the aspect fit, so the longer side passed on is the one really drawn.
        picture = SpriteLibrary::Texture(sprite, std::max(quad.axisX.Length(), quad.axisY.Length()));
        if (picture == nullptr) return;
    }
    const float fill = type == eImageType::FILLED ? std::clamp(fillAmount, 0.0F, 1.0F) : 1.0F;
    if (fill <= 0.0F) return;
    // A full radial fill needs no fan and goes on to the plain quad below.
    if (type == eImageType::FILLED && fillMethod == eFillMethod::RADIAL_360 && fill < 1.0F) {
        DrawRadial(quad, picture, drawn, fillOrigin, fillAmount, fillClockwise);
        return;
    }
    TextureRegion region{0, 0, picture != nullptr ? picture->width : 0,
                         picture != nullptr ? picture->height : 0};
    if (fill < 1.0F) {
        const bool fromFar = fillOrigin == 1;
        if (fillMethod == eFillMethod::HORIZONTAL) {
            // Region and quad are cut by the same share so the picture is not squeezed. At 0.25 a
            // picture 100 wide keeps 25 columns; from the right they start at column 75 and the
            // quad moves over by 0.75 of its width.
            const int shown = static_cast<int>(std::lround(static_cast<float>(region.width) * fill));
            if (fromFar) {
                region.x = region.width - shown;
                quad.origin += quad.axisX * (1.0F - fill);
            }
            region.width = shown;
            quad.axisX = quad.axisX * fill;
        } else {
            // Texture rows count from the top, but the quad's y axis points up. Filling from the
            // top therefore raises the quad and keeps the first rows, while filling from the
            // bottom leaves the quad and skips rows.
            const int shown = static_cast<int>(std::lround(static_cast<float>(region.height) * fill));
            if (fromFar) {
                quad.origin += quad.axisY * (1.0F - fill);
            } else {
                region.y = region.height - shown;
            }
            region.height = shown;
            quad.axisY = quad.axisY * fill;
        }
    }
    if (picture == nullptr) {
        Graphics::FillQuad(quad, drawn);
    } else {
        Graphics::DrawTexture(picture->texture, region, quad, drawn);
    }
}
