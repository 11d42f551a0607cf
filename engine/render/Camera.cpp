/*
 * Converts points between world, viewport and screen for an orthographic camera and keeps the list
 * of enabled cameras. Conversions between world and screen go through viewport space. The
 * viewport's pixels are worked out from Screen at each call, so results follow a resize at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace {
EngineState<std::vector<Camera*>> enabledCameras;
}  // namespace

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height gets 1, which avoids a division by zero.
    return pixels.height > 0.0F ? pixels.width / pixels.height : 1.0F;
}

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The edges are clamped, not the size, so a viewport partly off the screen keeps its visible
    // part: x -0.25 with width 0.5 gives 0 to 0.25.
    const float left = std::clamp(rect.x, 0.0F, 1.0F);
    const float bottom = std::clamp(rect.y, 0.0F, 1.0F);
    const float right = std::clamp(rect.x + rect.width, 0.0F, 1.0F);
    const float top = std::clamp(rect.y + rect.height, 0.0F, 1.0F);
    return {left * width, bottom * height, std::max(0.0F, right - left) * width,
            std::max(0.0F, top - bottom) * height};
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the result finite for a size of zero.
    const float halfHeight = std::max(orthographicSize, 1e-6F);
    return pixelRect().height / (2.0F * halfHeight);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float halfHeight = std::max(orthographicSize, 1e-6F);
    const float halfWidth = halfHeight * aspect();
    // With the default size 5 the view is 10 high, so a point 5 above the eye gives 5 / 10 + 0.5 =
    // 1, the top edge.
    return {(world.x - eye.x) / (2.0F * halfWidth) + 0.5F, (world.y - eye.y) / (2.0F * halfHeight) + 0.5F,
            world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = transform().position();
    // Nothing is divided by the size here, so it needs no floor.
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect();
    return {eye.x + (viewport.x - 0.5F) * 2.0F * halfWidth, eye.y + (viewport.y - 0.5F) * 2.0F * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    const float width = std::max(pixels.width, 1e-6F);
    const float height = std::max(pixels.height, 1e-6F);
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::array<Vector3, 4> Camera::NearPlaneCorners() const {
    return {ViewportToWorldPoint({0, 0, nearClipPlane}), ViewportToWorldPoint({0, 1, nearClipPlane}),
            ViewportToWorldPoint({1, 1, nearClipPlane}), ViewportToWorldPoint({1, 0, nearClipPlane})};
}

Bounds Camera::ViewBounds() const {
    Bounds view;
    // Two opposite corners fix the box, as the conversion uses the transform's position and no
    // rotation.
    view.Encapsulate(ViewportToWorldPoint({0, 0, 0}).XY());
    view.Encapsulate(ViewportToWorldPoint({1, 1, 0}).XY());
    return view;
}

Camera* Camera::Main() {
    // The list is in order of enabling, so the first enabled of several tagged cameras wins.
    for (Camera* camera : *enabledCameras) {
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return enabledCameras->empty() ? nullptr : enabledCameras->front();
}

std::vector<Camera*> Camera::AllByDepth() {
    // A copy is sorted, because Main depends on the order of enabling. The stable sort keeps that
    // order among equal depths.
    std::vector<Camera*> cameras = *enabledCameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() { enabledCameras->push_back(this); }

// The list holds bare pointers, so a camera has to leave it here before it is destroyed.
void Camera::OnDisable() { std::erase(*enabledCameras, this); }
