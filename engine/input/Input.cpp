#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {
struct Event {
    enum class eKind { POINTER_DOWN, POINTER_MOVE, POINTER_UP, KEY_DOWN, KEY_UP };
    eKind kind;
    int fingerId = 0;
    Vector2 position;
    eKey key = eKey::ESCAPE;
};
struct InputState {
    std::deque<Event> events;
    std::vector<Touch> touches;
    std::vector<eKey> keysHeld;
    std::vector<eKey> keysDown;
    std::vector<eKey> keysUp;
};
EngineState<InputState> input;
const Touch kNoTouch{};

bool Holds(const std::vector<eKey>& keys, eKey key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

int Input::TouchCount() { return static_cast<int>(input->touches.size()); }

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return kNoTouch;
    return input->touches[static_cast<std::size_t>(index)];
}

bool Input::HasPrimaryPointer() { return !input->touches.empty(); }

Vector2 Input::PrimaryPointerPosition() {
    return input->touches.empty() ? Vector2() : input->touches.front().position;
}

bool Input::GetMouseButtonDown() {
    return !input->touches.empty() && input->touches.front().phase == eTouchPhase::BEGAN;
}

bool Input::GetMouseButton() {
    return !input->touches.empty() && input->touches.front().phase != eTouchPhase::ENDED &&
           input->touches.front().phase != eTouchPhase::CANCELED;
}

bool Input::GetMouseButtonUp() {
    return !input->touches.empty() && input->touches.front().phase == eTouchPhase::ENDED;
}

bool Input::GetKeyDown(eKey key) { return Holds(input->keysDown, key); }
bool Input::GetKey(eKey key) { return Holds(input->keysHeld, key); }
bool Input::GetKeyUp(eKey key) { return Holds(input->keysUp, key); }

Vector2 Input::ToScreen(Vector2 windowPixel) {
    return {windowPixel.x, static_cast<float>(Screen::Height()) - windowPixel.y};
}

void Input::PointerDown(int fingerId, Vector2 windowPixel) {
    input->events.push_back({Event::eKind::POINTER_DOWN, fingerId, ToScreen(windowPixel)});
}
void Input::PointerMove(int fingerId, Vector2 windowPixel) {
    input->events.push_back({Event::eKind::POINTER_MOVE, fingerId, ToScreen(windowPixel)});
}
void Input::PointerUp(int fingerId, Vector2 windowPixel) {
    input->events.push_back({Event::eKind::POINTER_UP, fingerId, ToScreen(windowPixel)});
}
void Input::KeyDown(eKey key) { input->events.push_back({Event::eKind::KEY_DOWN, 0, {}, key}); }
void Input::KeyUp(eKey key) { input->events.push_back({Event::eKind::KEY_UP, 0, {}, key}); }

void Input::BeginFrame() {
    std::erase_if(input->touches, [](const Touch& t) {
        return t.phase == eTouchPhase::ENDED || t.phase == eTouchPhase::CANCELED;
    });
    for (Touch& touch : input->touches) {
        touch.phase = eTouchPhase::STATIONARY;
        touch.deltaPosition = {};
    }
    input->keysDown.clear();
    input->keysUp.clear();
    // A finger or key changes phase at most once a frame, so that a press and a release
    // fed in the same frame are seen in two frames, as on a device.
    std::vector<int> changedFingers;
    std::vector<eKey> changedKeys;
    std::deque<Event> later;
    for (const Event& event : input->events) {
        const bool isKey = event.kind == Event::eKind::KEY_DOWN || event.kind == Event::eKind::KEY_UP;
        if (isKey) {
            if (Holds(changedKeys, event.key)) {
                later.push_back(event);
                continue;
            }
            changedKeys.push_back(event.key);
            if (event.kind == Event::eKind::KEY_DOWN && !Holds(input->keysHeld, event.key)) {
                input->keysHeld.push_back(event.key);
                input->keysDown.push_back(event.key);
            } else if (event.kind == Event::eKind::KEY_UP && Holds(input->keysHeld, event.key)) {
                std::erase(input->keysHeld, event.key);
                input->keysUp.push_back(event.key);
            }
            continue;
        }
        const bool fingerChanged =
            std::find(changedFingers.begin(), changedFingers.end(), event.fingerId) != changedFingers.end();
        auto touch = std::find_if(input->touches.begin(), input->touches.end(),
                                  [&](const Touch& t) { return t.fingerId == event.fingerId; });
        if (fingerChanged && event.kind != Event::eKind::POINTER_MOVE) {
            later.push_back(event);
            continue;
        }
        if (fingerChanged && touch != input->touches.end() && touch->phase == eTouchPhase::BEGAN) {
            later.push_back(event);
            continue;
        }
        switch (event.kind) {
            case Event::eKind::POINTER_DOWN:
                if (touch == input->touches.end()) {
                    input->touches.push_back({event.fingerId, event.position, {}, eTouchPhase::BEGAN});
                    changedFingers.push_back(event.fingerId);
                }
                break;
            case Event::eKind::POINTER_MOVE:
                if (touch != input->touches.end()) {
                    touch->deltaPosition += event.position - touch->position;
                    touch->position = event.position;
                    if (touch->phase == eTouchPhase::STATIONARY &&
                        touch->deltaPosition.SquaredLength() > 0.0F) {
                        touch->phase = eTouchPhase::MOVED;
                    }
                }
                break;
            case Event::eKind::POINTER_UP:
                if (touch != input->touches.end()) {
                    touch->deltaPosition += event.position - touch->position;
                    touch->position = event.position;
                    touch->phase = eTouchPhase::ENDED;
                    changedFingers.push_back(event.fingerId);
                }
                break;
            default:
                break;
        }
    }
    input->events = std::move(later);
}
