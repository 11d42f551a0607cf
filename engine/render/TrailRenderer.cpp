/*
 * Keeps a list of aged points and draws them as one ribbon of triangles. Advance ages the points,
 * drops expired ones and lays a new one at the object's position; Draw then turns each age into a
 * width and colour. The points must stay sorted from newest to oldest, because both expiry and the
 * ribbon's order depend on it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <SDL2/SDL.h>

#include <algorithm>

void TrailRenderer::Clear() {
    points.clear();
    lastLaid.reset();
}

void TrailRenderer::AddPosition(Vector2 position, float age) {
    // Inserting before the first older point keeps the ages sorted; a point of equal age goes
    // after those already there. lastLaid is untouched, so the next Advance still measures from
    // the last point it laid itself.
    const auto older =
        std::find_if(points.begin(), points.end(), [age](const Point& point) { return point.age > age; });
    points.insert(older, {position, age});
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail that was off starts from where the object is now, not from where it was.
    Clear();
}

void TrailRenderer::Advance(float dt) {
    // Ageing comes before laying, so a new point starts at exactly zero. As the oldest is at the
    // back, expiry can stop at the first point still young enough.
    for (Point& point : points) point.age += dt;
    while (!points.empty() && points.back().age >= time) points.pop_back();
    if (!emitting) return;
    const Vector2 here = transform().position().XY();
    if (!lastLaid || Vector2::Distance(*lastLaid, here) >= minVertexDistance) {
        points.push_front({here, 0.0F});
        lastLaid = here;
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points) bounds.Encapsulate(point.position);
    bounds.Expand(std::max(startWidth, endWidth) * 0.5F);
    return bounds;
}

void TrailRenderer::Draw(const Camera& camera) {
    if (points.size() < 2 || time <= 0.0F) return;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * 2);
    const float pixelsPerUnit = camera.PixelsPerUnit();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs between its two neighbours, which smooths the corners; an
        // end point stands in for its own lacking neighbour.
        const Vector2 previous = points[i == 0 ? 0 : i - 1].position;
        const Vector2 next = points[i + 1 < points.size() ? i + 1 : i].position;
        const Vector2 along = (next - previous).Normalized();
        const Vector2 across{-along.y, along.x};
        const float t = std::clamp(points[i].age / time, 0.0F, 1.0F);
        const float halfWidth = (startWidth + (endWidth - startWidth) * t) * 0.5F * pixelsPerUnit;
        const SDL_Color color = Graphics::ToSdlColor(Color::Lerp(startColor, endColor, t));
        const Vector2 center = camera.WorldToScreenPoint(points[i].position).XY();
        const Vector2 left = center + across * halfWidth;
        const Vector2 right = center - across * halfWidth;
        vertices.push_back({{left.x, left.y}, color, {0.0F, 0.0F}});
        vertices.push_back({{right.x, right.y}, color, {0.0F, 0.0F}});
        if (i > 0) {
            // Each point owns two vertices, so point 1 has base 2 and yields the triangles 0, 1, 2
            // and 1, 3, 2, joining it to point 0.
            const int base = static_cast<int>(i) * 2;
            indices.insert(indices.end(), {base - 2, base - 1, base, base - 1, base + 1, base});
        }
    }
    Graphics::DrawTriangles(nullptr, vertices, indices);
}
