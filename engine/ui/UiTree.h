#pragma once

#include "engine/render/Rect.h"

#include <functional>

class Canvas;
class GameObject;
class Graphic;

// Walks a canvas's objects in drawing order (parents before children, earlier siblings
// first), carrying what the branches above impose: canvas-group alpha and raycast blocking,
// and the clip of the rectangle masks above.
class UiTree final {
public:
    struct State {
        float alpha = 1.0F;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    using Visit = std::function<void(Graphic& graphic, const State& state)>;

    // Visits every enabled graphic on an active object under the canvas.
    static void Walk(Canvas& canvas, const Visit& visit);
    // Updates the layout of every canvas and interface object (parents first).
    static void SyncLayout();

private:
    static void WalkObject(GameObject& object, State state, const Visit& visit);
};
