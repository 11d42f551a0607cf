#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

#include <vector>

class Component;
class Selectable;

// Routes pointers to the interface once a frame, after input is read and before the
// behaviours' Update: presses, releases and taps to buttons and toggles, drags to scroll
// lists. Pointer positions are screen pixels from the bottom left.
class EventSystem final {
public:
    // Whether the touch with this finger id (0: the mouse) lies over an interface graphic
    // that takes pointers.
    static bool IsPointerOverUI(int fingerId = 0);
    static bool IsPointOverUI(Vector2 screenPoint);
    // The objects whose graphics take pointers at the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    // The control a pointer at the point would reach: the first one above the topmost hit.
    static Selectable* ControlAt(Vector2 screenPoint);
    // The first active and enabled T on the object or on an object above it.
    template <class T>
    static T* FirstAbove(GameObject* object);
    // How far a press must move before it becomes a drag, in pixels.
    static float DragThreshold();

    // Engine only.
    static void ProcessInput();
    // A control that is going away drops out of every press.
    static void Forget(const Component& control);
};

template <class T>
T* EventSystem::FirstAbove(GameObject* object) {
    for (GameObject* level = object; level != nullptr; level = level->parent()) {
        for (T* found : level->GetComponents<T>()) {
            if (found->IsActiveAndEnabled()) return found;
        }
    }
    return nullptr;
}
