#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"

#include <vector>

class Camera;

// Anything a camera draws in the world: sprites, trails, particles. Drawn by sorting layer,
// then order in layer, then farther (greater z) first, then in the order they were enabled.
class Renderer : public Component {
public:
    eSortingLayer sortingLayer = eSortingLayer::DEFAULT;
    int sortingOrder = 0;

    // Seen by at least one camera in the last visibility pass.
    bool isVisible() const { return visible; }
    // The world-space box that holds everything the renderer draws; empty when it draws nothing.
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(const Camera& camera) = 0;
    // Moves time-driven pieces (trail points, particles) on by the frame's scaled seconds.
    virtual void Advance(float /*dt*/) {}
    // Asks for its pictures at the size the camera would draw them, ahead of the first draw.
    virtual void PreparePictures(const Camera& /*camera*/) const {}

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The picture-plane rectangle from a local lower-left corner and size, through the
    // transform and the camera, in screen pixels.
    Quad ScreenQuad(const Camera& camera, Vector2 localMin, Vector2 localSize) const;

private:
    friend class RenderSystem;
    bool visible = false;
};
