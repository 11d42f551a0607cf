/*
 * Turns an object into a point in window pixels, through its RectTransform when it sits under a
 * canvas and through a camera otherwise. Both routes finish in ToWindow(). The result is empty
 * when the name finds no object, or when no camera can project it.
 */
#include "engine/ui/ScreenLocator.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace {
Vector2 ToWindow(Vector2 screenPoint) {
    // Flips y: in a window 1080 high, a height of 1000 from the bottom becomes 80 from the top.
    return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y};
}
}  // namespace

std::optional<Vector2> ScreenLocator::Locate(std::string_view name) {
    const GameObject* object = GameObject::Find(name);
    if (object == nullptr) return std::nullopt;
    return Locate(*object);
}

std::optional<Vector2> ScreenLocator::Locate(const GameObject& object) {
    if (RectTransform* frame = object.GetComponent<RectTransform>();
        frame != nullptr && frame->canvas() != nullptr) {
        return ToWindow(frame->ScreenCenter());
    }
    Vector3 point = object.transform().position();
    const Renderer* renderer = object.GetComponent<Renderer>();
    const Bounds bounds = renderer != nullptr ? renderer->WorldBounds() : Bounds{};
    if (!bounds.empty) point = {bounds.center().x, bounds.center().y, point.z};
    // The camera drawn last is the one whose picture is on top.
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!bounds.empty && (*camera)->ViewBounds().Intersects(bounds))
            return ToWindow((*camera)->WorldToScreenPoint(point).XY());
    }
    // Reached when there are no bounds to test or no camera sees them, so the point may lie
    // outside the window.
    const Camera* main = Camera::Main();
    if (main == nullptr) return std::nullopt;
    return ToWindow(main->WorldToScreenPoint(point).XY());
}
