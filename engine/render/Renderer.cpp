/*
 * Keeps the list of enabled renderers and maps a local rectangle to the screen. Enabling appends,
 * so a renderer switched off and on again goes to the back.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace {
EngineState<std::vector<Renderer*>> enabledRenderers;
}  // namespace

void Renderer::OnEnable() { enabledRenderers->push_back(this); }

void Renderer::OnDisable() {
    std::erase(*enabledRenderers, this);
    // No hook runs here; once enabled and seen again, the renderer counts as newly visible.
    visible = false;
}

// Edges are differences between projected corners, so rotation and mirroring carry over.
Quad Renderer::ScreenQuad(const Camera& camera, Vector2 localMin, Vector2 localSize) const {
    const Transform& placement = transform();
    const Vector3 origin = camera.WorldToScreenPoint(placement.TransformPoint(localMin));
    const Vector3 right =
        camera.WorldToScreenPoint(placement.TransformPoint(localMin + Vector2(localSize.x, 0.0F)));
    const Vector3 up =
        camera.WorldToScreenPoint(placement.TransformPoint(localMin + Vector2(0.0F, localSize.y)));
    return {origin.XY(), (right - origin).XY(), (up - origin).XY()};
}

const std::vector<Renderer*>& Renderer::Enabled() { return *enabledRenderers; }
