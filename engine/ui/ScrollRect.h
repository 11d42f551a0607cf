#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEvent.h"

#include <vector>

class RectTransform;

// A vertical list that a finger drags, with inertia after release. The content is a child
// of the viewport, taller than it; the list never scrolls past either end.
class ScrollRect final : public Component {
public:
    RectTransform* content = nullptr;
    // The visible window; null uses this object's rectangle.
    RectTransform* viewport = nullptr;
    bool inertia = true;
    // The fraction of the speed kept after one second.
    float decelerationRate = 0.135F;
    UiEvent<float> onValueChanged;

    // 0 with the content's bottom at the viewport's bottom, 1 with its top at the top.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    // Content units per second, upwards positive.
    float velocity() const { return speed; }
    bool IsDragging() const { return dragging; }

    // Called by the event system with screen-pixel movements.
    void BeginDrag();
    void Drag(float screenDeltaY, float dt);
    void EndDrag();
    // Moves the content the least that shows the whole of this rectangle inside it (or its
    // top, when it is taller than the view), and stops any glide.
    void ScrollIntoView(RectTransform& shown);
    // The visible window: the viewport, else this object's rectangle.
    RectTransform* View();
    // Moves the content on by its inertia; real seconds, so a paused game still scrolls.
    void Glide(float dt);

    static const std::vector<ScrollRect*>& Enabled();
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Extent {
        float viewBottom = 0.0F;
        float viewHeight = 0.0F;
        float contentBottom = 0.0F;
        float contentHeight = 0.0F;
    };
    // Content and viewport in the viewport's own units.
    bool Measure(Extent& extent);
    // Moves the content by local units, kept within the ends; returns the distance moved.
    float MoveContent(float localDelta);

    float speed = 0.0F;
    bool dragging = false;
};
