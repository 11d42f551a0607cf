/*
 * Moves a list's content up and down within its view, whether by drag, glide, a set position or
 * bringing an item into sight. All of these end in MoveContent(), which measures afresh, clamps
 * the shift and returns the distance really moved. Drag() turns that distance into a speed, which
 * Glide() spends once EndDrag() has cleared the dragging flag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
EngineState<std::vector<ScrollRect*>> enabledScrollRects;
}  // namespace

RectTransform* ScrollRect::View() {
    return viewport != nullptr ? viewport : gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Measure(Extent& extent) {
    RectTransform* view = View();
    if (view == nullptr || content == nullptr) return false;
    const Rect viewRect = view->rect();
    float low = 0.0F;
    float high = 0.0F;
    bool first = true;
    for (const Vector3& corner : content->GetWorldCorners()) {
        // The content's corners are brought into the view's units, so the two heights compare
        // directly whatever the scale above them.
        const float y = view->transform().InverseTransformPoint(corner).y;
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    }
    extent = {viewRect.y, viewRect.height, low, high - low};
    return true;
}

float ScrollRect::verticalNormalizedPosition() {
    Extent extent;
    if (!Measure(extent)) return 0.0F;
    const float hidden = extent.contentHeight - extent.viewHeight;
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0F) return extent.viewBottom > extent.contentBottom ? 1.0F : 0.0F;
    return (extent.viewBottom - extent.contentBottom) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Extent extent;
    if (!Measure(extent)) return;
    const float hidden = extent.contentHeight - extent.viewHeight;
    if (hidden <= 0.0F) return;
    // For a view 400 high with its bottom at -200 and content 1000 high, 600 is hidden: position 1
    // wants the content's bottom at -800, which puts its top at 200, level with the view's.
    const float wantedBottom = extent.viewBottom - std::clamp(position, 0.0F, 1.0F) * hidden;
    MoveContent(wantedBottom - extent.contentBottom);
}

float ScrollRect::MoveContent(float localDelta) {
    Extent extent;
    if (!Measure(extent)) return 0.0F;
    // Without the floor at zero, short content would put lowest above highest, which std::clamp
    // does not allow.
    const float hidden = std::max(0.0F, extent.contentHeight - extent.viewHeight);
    // The content's bottom may go from the viewport's bottom down by the hidden part.
    const float lowest = extent.viewBottom - hidden;
    const float highest = extent.viewBottom;
    const float target = std::clamp(extent.contentBottom + localDelta, lowest, highest);
    const float moved = target - extent.contentBottom;
    if (moved == 0.0F) return 0.0F;
    // The content is a child of the viewport, so viewport units are its parent's units.
    Vector3 local = content->transform().localPosition();
    local.y += moved;
    content->transform().SetLocalPosition(local);
    onValueChanged.Invoke(verticalNormalizedPosition());
    return moved;
}

void ScrollRect::ScrollIntoView(RectTransform& shown) {
    RectTransform* view = View();
    Extent extent;
    if (view == nullptr || !Measure(extent)) return;
    float low = 0.0F;
    float high = 0.0F;
    bool first = true;
    for (const Vector3& corner : shown.GetWorldCorners()) {
        const float y = view->transform().InverseTransformPoint(corner).y;
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    }
    const float viewTop = extent.viewBottom + extent.viewHeight;
    speed = 0.0F;
    // In a view from -200 to 200, an item from 250 to 300 moves the content by -100, and one whose
    // bottom is at -260 moves it by 60. An item taller than the view is lined up by its top.
    if (high > viewTop || high - low > extent.viewHeight) {
        MoveContent(viewTop - high);
    } else if (low < extent.viewBottom) {
        MoveContent(extent.viewBottom - low);
    }
}

void ScrollRect::BeginDrag() {
    dragging = true;
    speed = 0.0F;
}

void ScrollRect::Drag(float screenDeltaY, float dt) {
    RectTransform* view = View();
    if (view == nullptr) return;
    // Converts screen pixels to view units: at a scale of 2, a 10 pixel drag moves the content 5.
    // The small minimum prevents a division by zero.
    const float scale = std::max(std::fabs(view->transform().lossyScale().y), 1e-6F);
    const float moved = MoveContent(screenDeltaY / scale);
    // Blends towards the latest speed, a fifth of the way for a 0.02 second frame, with the cap
    // preventing overshoot on long ones. Using the distance really moved lets the speed die away
    // while the finger pulls against an end.
    if (dt > 0.0F) speed += (moved / dt - speed) * std::min(1.0F, dt * 10.0F);
}

void ScrollRect::EndDrag() {
    dragging = false;
    if (!inertia) speed = 0.0F;
}

void ScrollRect::Glide(float dt) {
    if (dragging || speed == 0.0F || dt <= 0.0F) return;
    // The power makes the slowdown independent of frame rate: two half-second steps keep the same
    // 0.135 as one whole second.
    speed *= std::pow(decelerationRate, dt);
    // No movement means an end was reached, so the glide stops there.
    if (std::fabs(speed) < 1.0F || MoveContent(speed * dt) == 0.0F) speed = 0.0F;
}

void ScrollRect::OnEnable() { enabledScrollRects->push_back(this); }

void ScrollRect::OnDisable() {
    std::erase(*enabledScrollRects, this);
    EventSystem::Forget(*this);
    dragging = false;
    speed = 0.0F;
}

const std::vector<ScrollRect*>& ScrollRect::Enabled() { return *enabledScrollRects; }
