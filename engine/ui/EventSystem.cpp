/*
 * Turns each frame's touches into presses, drags and taps on controls. A press is recorded when a
 * finger goes down and looked up by finger id afterwards: Begin finds its targets by raycast,
 * Follow decides between holding and scrolling, End releases and judges the tap. The list of
 * presses is shared with Forget, which clears pointers to departing controls, so hooks may switch
 * controls off while input is being handled.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace {
// One finger's press from touch down to release. Either target may be null: a press on bare
// background is still listed, and a list can scroll without a control under the finger.
struct PointerPress {
    int fingerId = 0;
    Selectable* pressed = nullptr;
    ScrollRect* scroll = nullptr;
    Vector2 start;
    bool dragging = false;
};

struct PressState {
    std::vector<PointerPress> presses;
};
EngineState<PressState> pointerPresses;

GameObject* TopObjectAt(Vector2 point) {
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

void Begin(const Touch& touch) {
    // A finger id has at most one entry, so a leftover press is dropped before the new one is
    // added.
    std::erase_if(pointerPresses->presses,
                  [&](const PointerPress& press) { return press.fingerId == touch.fingerId; });
    GameObject* top = TopObjectAt(touch.position);
    PointerPress press{touch.fingerId, EventSystem::FirstAbove<Selectable>(top),
                       EventSystem::FirstAbove<ScrollRect>(top), touch.position};
    // A control that refuses pointers still ends the search: no control further up gets the press
    // instead. The scroll list found above the same object can still be dragged.
    if (press.pressed != nullptr && !press.pressed->TakesPointers()) press.pressed = nullptr;
    // Listed before the hook runs, so that Forget can reach the entry if PointerDown switches the
    // control off.
    pointerPresses->presses.push_back(press);
    if (press.pressed != nullptr) press.pressed->PointerDown();
}

void Follow(PointerPress& press, const Touch& touch) {
    // Distance counts in every direction, though only vertical movement is passed on to the list.
    // Once set, dragging stays set until the press ends, so returning to the start does not bring
    // the tap back.
    if (press.scroll != nullptr && !press.dragging &&
        Vector2::Distance(touch.position, press.start) > EventSystem::DragThreshold()) {
        press.dragging = true;
        press.scroll->BeginDrag();
        // Moving what is under the finger would be a surprise: the press below gives up its tap.
        if (press.pressed != nullptr) press.pressed->SetPressedLook(false);
    }
    if (press.dragging && press.scroll != nullptr)
        press.scroll->Drag(touch.deltaPosition.y, Time::UnscaledDeltaTime());
    // Without a drag, the pressed look goes when the finger slides off the control and returns
    // when it slides back on.
    if (press.pressed != nullptr && !press.dragging)
        press.pressed->SetPressedLook(EventSystem::ControlAt(touch.position) == press.pressed);
}

// The press stays listed while its hooks run, so that a control switched off by its own
// release hook is forgotten before the tap is judged.
void End(std::size_t index, const Touch& touch) {
    // The entry is read through the list each time rather than held by reference, as hooks run in
    // between. Forget only nulls pointers and removes no entry, so the index keeps its meaning.
    if (pointerPresses->presses[index].dragging && pointerPresses->presses[index].scroll != nullptr)
        pointerPresses->presses[index].scroll->EndDrag();
    Selectable* pressed = pointerPresses->presses[index].pressed;
    if (pressed == nullptr) return;
    pressed->PointerUp();
    // A cancelled touch gets its PointerUp but no Click. The entry's pointer is compared with the
    // saved one because Forget may have nulled it during PointerUp; that test comes before the new
    // raycast.
    const bool tapped = touch.phase == eTouchPhase::ENDED && !pointerPresses->presses[index].dragging &&
                        pointerPresses->presses[index].pressed == pressed &&
                        EventSystem::ControlAt(touch.position) == pressed;
    if (tapped) pressed->Click();
}
}  // namespace

Selectable* EventSystem::ControlAt(Vector2 screenPoint) {
    return FirstAbove<Selectable>(TopObjectAt(screenPoint));
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    UiTree::SyncLayout();
    std::vector<GameObject*> hits;
    std::vector<Canvas*> canvases = Canvas::RootsBySortingOrder();
    // Roots come lowest order first; hits are wanted topmost first.
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        // Collected per canvas so that the order can be reversed within one canvas without mixing
        // it with the others.
        std::vector<GameObject*> inCanvas;
        UiTree::Walk(*canvas, [&](Graphic& graphic, const UiTree::State& state) {
            if (!graphic.raycastTarget || !state.blocksRaycasts) return;
            if (state.clipped && !state.clip.Contains(screenPoint)) return;
            RectTransform* frame = graphic.rectTransform();
            if (frame == nullptr || !frame->ContainsScreenPoint(screenPoint)) return;
            GameObject* object = &graphic.gameObject();
            // An object with several graphics that contain the point is listed once.
            if (std::find(inCanvas.begin(), inCanvas.end(), object) == inCanvas.end())
                inCanvas.push_back(object);
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool EventSystem::IsPointOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

bool EventSystem::IsPointerOverUI(int fingerId) {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        if (touch.fingerId == fingerId) return IsPointOverUI(touch.position);
    }
    return false;
}

// At a height of 1920 this is 20 pixels; at 960 and below it stays at 10.
float EventSystem::DragThreshold() { return std::max(10.0F, static_cast<float>(Screen::Height()) / 96.0F); }

void EventSystem::ProcessInput() {
    std::vector<int> present;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        present.push_back(touch.fingerId);
        if (touch.phase == eTouchPhase::BEGAN) {
            Begin(touch);
            continue;
        }
        auto press = std::find_if(pointerPresses->presses.begin(), pointerPresses->presses.end(),
                                  [&](const PointerPress& p) { return p.fingerId == touch.fingerId; });
        // No entry means this finger's start was not handled here, so its later phases are
        // ignored.
        if (press == pointerPresses->presses.end()) continue;
        if (touch.phase == eTouchPhase::ENDED || touch.phase == eTouchPhase::CANCELED) {
            // A flick can move and lift in one frame: the movement counts before the release.
            if (touch.deltaPosition.SquaredLength() > 0.0F) Follow(*press, touch);
            End(static_cast<std::size_t>(press - pointerPresses->presses.begin()), touch);
            // Removed only after End, and by finger id rather than through the iterator, since
            // hooks have run since it was found.
            std::erase_if(pointerPresses->presses,
                          [&](const PointerPress& p) { return p.fingerId == touch.fingerId; });
        } else {
            Follow(*press, touch);
        }
    }
    // Entries whose finger is no longer reported are dropped, so they cannot outlive the touch.
    std::erase_if(pointerPresses->presses, [&](const PointerPress& press) {
        return std::find(present.begin(), present.end(), press.fingerId) == present.end();
    });
}

void EventSystem::Forget(const Component& control) {
    for (PointerPress& press : pointerPresses->presses) {
        // The entry itself stays: End may be working on it by index, and the other target may
        // still be in use.
        if (press.pressed == &control) press.pressed = nullptr;
        if (press.scroll == &control) press.scroll = nullptr;
    }
}
