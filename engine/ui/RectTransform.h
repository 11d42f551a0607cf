#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

#include <array>

class Canvas;

// The rectangle of an interface object within its parent's rectangle. The anchors are
// fractions of the parent's rectangle; the rectangle's size is the anchored span plus
// sizeDelta; anchoredPosition places the pivot relative to the anchors (lerped by the
// pivot). The object's Transform holds the result, so moves and tweens of the Transform
// and the anchored position are two views of one placement; when the parent's rectangle
// changes (a new screen size) the anchored position is kept.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    Vector2 sizeDelta{100.0F, 100.0F};

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    // Anchors on the parent's corners with no margin: the rectangle fills its parent.
    void StretchToParent();

    // The rectangle in the object's own units, relative to its pivot.
    Rect rect() const;

    // While one is open, each rectangle is worked out once and kept until the last one
    // closes. The engine opens one around laying out and drawing the interface, which change
    // no anchors, sizes or parents: otherwise every object would work out the rectangles of
    // all the objects above it again.
    class LayoutPass final {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };

    // Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners();
    // The screen-pixel box around the corners.
    Rect ScreenRect();
    Vector2 ScreenCenter();
    bool ContainsScreenPoint(Vector2 screenPoint);
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Moves the Transform along when the parent's rectangle has changed; the engine calls
    // it each frame, parents first.
    void Sync();
    void OnCreate() override { Sync(); }

private:
    // What the layout reaches along the hierarchy, looked up again only when the hierarchy
    // has changed: layout runs for every interface object every frame.
    struct Links {
        long version = -1;
        const Canvas* rootCanvas = nullptr;
        const Canvas* parentCanvas = nullptr;
        const RectTransform* parentRect = nullptr;
    };
    const Links& links() const;
    Rect WorkOutRect() const;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 lastReference;
    mutable Links cachedLinks;
    mutable long keptPass = -1;
    mutable Rect keptRect;
};
