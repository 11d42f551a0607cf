/*
 * Builds small interface scenes and plays pointer input into them for the tests. MakeCanvas gives
 * the root, MakeBox hangs boxes below it or below each other, and Finger turns screen positions
 * into Input events, stepping the app after each so that the interface has handled one before the
 * next arrives.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/EngineTestApp.h"

#include <string>

inline GameObject& MakeCanvas(const std::string& name = "Canvas") {
    GameObject& canvas = GameObject::Create(name);
    canvas.AddComponent<Canvas>();
    return canvas;
}

// An interface object with a plain image, anchored at a point of its parent.
inline RectTransform& MakeBox(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position,
                              Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    // Both anchors are the same point, so the size delta is the box's full size.
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    object.AddComponent<Image>();
    return frame;
}

// Pointer input at screen pixels from the bottom left, one frame per event.
class Finger final {
public:
    Finger(EngineTestApp& testApp, int finger = 0) : app(testApp), id(finger) {}
    void Down(Vector2 screen) {
        Input::PointerDown(id, Window(screen));
        app.StepFrames(1);
    }
    void Move(Vector2 screen) {
        Input::PointerMove(id, Window(screen));
        app.StepFrames(1);
    }
    void Up(Vector2 screen) {
        Input::PointerUp(id, Window(screen));
        app.StepFrames(1);
    }
    void Tap(Vector2 screen) {
        Down(screen);
        Up(screen);
    }
    // Moves in even steps, one a frame.
    void Slide(Vector2 from, Vector2 to, int steps = 6) {
        // Starts at 1 because the finger is already at the first point; the last step lands on the
        // target itself.
        for (int step = 1; step <= steps; ++step)
            Move(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }

private:
    // Input counts y from the top of the window: on a screen 960 high, 630 becomes 330.
    static Vector2 Window(Vector2 screen) {
        return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
    }
    // Held by reference, so the app must outlive the finger.
    EngineTestApp& app;
    int id;
};
