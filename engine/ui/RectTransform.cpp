/*
 * Works out an interface object's rectangle from its parent's, and keeps its Transform placed to
 * match. A size comes from walking up the parents through links() until a canvas supplies its own.
 * Sync() shifts the local position whenever the anchor point moves, and the corner and position
 * methods call it first so that they never read a stale placement. Screen queries then build on
 * GetWorldCorners(), which passes rect() through the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {
// Shared by every rectangle: open counts the nested passes, and number names the current outermost
// one, so raising it outdates every kept rectangle at once.
struct LayoutPasses {
    long number = 0;
    int open = 0;
};
EngineState<LayoutPasses> passes;
}  // namespace

RectTransform::LayoutPass::LayoutPass() {
    // Only the outermost pass takes a new number, so nested ones reuse what is already kept. The
    // first is number 1, which keptPass, starting at -1, cannot match.
    if (passes->open++ == 0) ++passes->number;
}

RectTransform::LayoutPass::~LayoutPass() { --passes->open; }

const RectTransform::Links& RectTransform::links() const {
    if (cachedLinks.version == World::HierarchyVersion()) return cachedLinks;
    // The pointers are cleared along with the new stamp, so links found under an old parent cannot
    // survive a move.
    cachedLinks = {World::HierarchyVersion(), nullptr, nullptr, nullptr};
    const GameObject* parent = gameObject().parent();
    // A canvas with no canvas above it sizes itself to the screen.
    if (const Canvas* own = gameObject().GetComponent<Canvas>();
        own != nullptr && (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr)) {
        cachedLinks.rootCanvas = own;
    }
    if (parent != nullptr) {
        cachedLinks.parentCanvas = parent->GetComponent<Canvas>();
        // A canvas on the parent takes precedence over a RectTransform on the same object.
        if (cachedLinks.parentCanvas == nullptr)
            cachedLinks.parentRect = parent->GetComponent<RectTransform>();
    }
    return cachedLinks;
}

// With neither link the parent counts as an empty rectangle, and sizeDelta alone gives the size.
Rect RectTransform::ParentRect() const {
    const Links& found = links();
    if (found.parentCanvas != nullptr) return found.parentCanvas->rect();
    if (found.parentRect != nullptr) return found.parentRect->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (passes->open == 0) return WorkOutRect();
    if (keptPass != passes->number) {
        keptRect = WorkOutRect();
        keptPass = passes->number;
    }
    return keptRect;
}

Rect RectTransform::WorkOutRect() const {
    if (const Canvas* own = links().rootCanvas) return own->rect();
    const Rect parent = ParentRect();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 400 -
    // 20 = 380; a pivot of 0.5 then puts the left edge at -190.
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

void RectTransform::Sync() {
    const Vector2 reference = AnchorReference();
    if (reference == lastReference) return;
    Vector3 local = transform().localPosition();
    // Shifting by the difference keeps moves made directly on the Transform: if the reference goes
    // from 400 to 500, a local x of 410 becomes 510, still 10 from its anchor.
    local.x += reference.x - lastReference.x;
    local.y += reference.y - lastReference.y;
    transform().SetLocalPosition(local);
    lastReference = reference;
}

Vector2 RectTransform::anchoredPosition() {
    Sync();
    return transform().localPosition().XY() - lastReference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition({lastReference.x + position.x, lastReference.y + position.y, local.z});
}

void RectTransform::StretchToParent() {
    anchorMin = {0.0F, 0.0F};
    anchorMax = {1.0F, 1.0F};
    sizeDelta = {0.0F, 0.0F};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Sync();
    const Rect local = rect();
    const Transform& placement = transform();
    return {placement.TransformPoint({local.x, local.y, 0.0F}),
            placement.TransformPoint({local.x, local.y + local.height, 0.0F}),
            placement.TransformPoint({local.x + local.width, local.y + local.height, 0.0F}),
            placement.TransformPoint({local.x + local.width, local.y, 0.0F})};
}

Rect RectTransform::ScreenRect() {
    const auto corners = GetWorldCorners();
    Vector2 low = corners[0].XY();
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::ScreenCenter() {
    const auto corners = GetWorldCorners();
    // Opposite corners, so this is the middle of the rectangle wherever its pivot lies.
    return ((corners[0] + corners[2]) * 0.5F).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    const auto corners = GetWorldCorners();
    // Inside a convex quad: on the same side of all four edges.
    float sign = 0.0F;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = corners[i].XY();
        const Vector2 to = corners[(i + 1) % corners.size()].XY();
        const float cross =
            (to.x - from.x) * (screenPoint.y - from.y) - (to.y - from.y) * (screenPoint.x - from.x);
        // A point exactly on an edge's line takes neither side, so the border counts as inside.
        if (cross == 0.0F) continue;
        if (sign == 0.0F) sign = cross;
        if ((cross > 0.0F) != (sign > 0.0F)) return false;
    }
    // Still zero when every edge gave zero, as for a rectangle shrunk to the tested point; that
    // contains nothing.
    return sign != 0.0F;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }
