#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <optional>

// A streak behind a moving object: points laid as it moves fade out after `time` seconds
// of scaled time. Width and colour run from the head (start) to the tail (end).
class TrailRenderer final : public Renderer {
public:
    float time = 1.0F;
    float startWidth = 0.3F;
    float endWidth = 0.0F;
    Color startColor = Color::White();
    Color endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    // While false no new points are laid; the existing ones still fade.
    bool emitting = true;
    // A new point is laid once the object has moved this far from the last one.
    float minVertexDistance = 0.05F;

    void Clear();
    // Adds a point as if laid `age` seconds ago (a trail that should not start empty).
    void AddPosition(Vector2 position, float age = 0.0F);
    int positionCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;
    void Advance(float dt) override;
    void OnEnable() override;

private:
    struct Point {
        Vector2 position;
        float age = 0.0F;
    };
    // Newest first.
    std::deque<Point> points;
    // Where the last point was laid, even once it has faded: standing still lays nothing.
    std::optional<Vector2> lastLaid;
};
