#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {
struct Event {
    enum class eKind { POINTER_DOWN, POINTER_MOVE, POINTER_UP, KEY_DOWN, KEY_UP };
    eKind kind;
    int fingerId = 0;
    Vector2 position;
    eKey key = eKey::ESCAPE;
    // Counts the events fed, so that fingers that touch down in one frame keep their order.
    std::uint64_t order = 0;
};
// Where an event comes from: a finger, or a key.
using Source = std::pair<bool, int>;
Source SourceOf(const Event& event) {
    const bool isKey = event.kind == Event::eKind::KEY_DOWN || event.kind == Event::eKind::KEY_UP;
    return {isKey, isKey ? static_cast<int>(event.key) : event.fingerId};
}
struct InputState {
    // The events not yet seen, in the order fed, one queue per finger and per key: a frame
    // looks only at the front of each queue, so input fed faster than a frame can show it
    // costs each frame only what it shows, however much waits.
    std::map<Source, std::deque<Event>> pending;
    std::uint64_t fed = 0;
    std::vector<Touch> touches;
    std::vector<eKey> keysHeld;
    std::vector<eKey> keysDown;
    std::vector<eKey> keysUp;
    struct KeyCatcher {
        Input::KeyCatcherId id = 0;
        std::function<bool(eKey)> catches;
    };
    // The first added first.
    std::vector<KeyCatcher> keyCatchers;
    Input::KeyCatcherId lastCatcherId = 0;
    Vector2 stick;
};
EngineState<InputState> input;
const Touch kNoTouch{};

void Queue(Event event) {
    event.order = input->fed++;
    input->pending[SourceOf(event)].push_back(event);
}

bool Holds(const std::vector<eKey>& keys, eKey key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
// Offers the press to the catchers from the last added down, until one takes it.
bool Caught(eKey key) {
    // A copy: a catcher may add or take away catchers (itself too) while it runs.
    const std::vector<InputState::KeyCatcher> catchers = input->keyCatchers;
    for (auto catcher = catchers.rbegin(); catcher != catchers.rend(); ++catcher) {
        // One that an upper catcher took away while it ran is offered nothing.
        const bool present =
            std::any_of(input->keyCatchers.begin(), input->keyCatchers.end(),
                        [&](const InputState::KeyCatcher& c) { return c.id == catcher->id; });
        if (present && catcher->catches && catcher->catches(key)) return true;
    }
    return false;
}

// Shows one event in this frame's state; false when it must wait for the next frame.
bool Apply(const Event& event, bool& changed) {
    if (event.kind == Event::eKind::KEY_DOWN || event.kind == Event::eKind::KEY_UP) {
        if (changed) return false;
        changed = true;
        if (event.kind == Event::eKind::KEY_DOWN && !Holds(input->keysHeld, event.key)) {
            // A caught press is never held, so its release shows nothing either.
            if (Caught(event.key)) return true;
            input->keysHeld.push_back(event.key);
            input->keysDown.push_back(event.key);
        } else if (event.kind == Event::eKind::KEY_UP && Holds(input->keysHeld, event.key)) {
            std::erase(input->keysHeld, event.key);
            input->keysUp.push_back(event.key);
        }
        return true;
    }
    auto touch = std::find_if(input->touches.begin(), input->touches.end(),
                              [&](const Touch& t) { return t.fingerId == event.fingerId; });
    if (changed && event.kind != Event::eKind::POINTER_MOVE) return false;
    if (changed && touch != input->touches.end() && touch->phase == eTouchPhase::BEGAN) return false;
    switch (event.kind) {
        case Event::eKind::POINTER_DOWN:
            if (touch == input->touches.end()) {
                input->touches.push_back({event.fingerId, event.position, {}, eTouchPhase::BEGAN});
                changed = true;
            }
            break;
        case Event::eKind::POINTER_MOVE:
            if (touch != input->touches.end()) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                if (touch->phase == eTouchPhase::STATIONARY && touch->deltaPosition.SquaredLength() > 0.0F) {
                    touch->phase = eTouchPhase::MOVED;
                }
            }
            break;
        case Event::eKind::POINTER_UP:
            if (touch != input->touches.end()) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                touch->phase = eTouchPhase::ENDED;
                changed = true;
            }
            break;
        default:
            break;
    }
    return true;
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
    // Flips y so that it grows upwards: with a height of 1080, window y = 80 becomes 1000. The
    // height is read when the event arrives, not when it is applied.
    return {windowPixel.x, static_cast<float>(Screen::Height()) - windowPixel.y};
}

void Input::PointerDown(int fingerId, Vector2 windowPixel) {
    Queue({Event::eKind::POINTER_DOWN, fingerId, ToScreen(windowPixel)});
}
void Input::PointerMove(int fingerId, Vector2 windowPixel) {
    Queue({Event::eKind::POINTER_MOVE, fingerId, ToScreen(windowPixel)});
}
void Input::PointerUp(int fingerId, Vector2 windowPixel) {
    Queue({Event::eKind::POINTER_UP, fingerId, ToScreen(windowPixel)});
}
void Input::KeyDown(eKey key) { Queue({Event::eKind::KEY_DOWN, 0, {}, key}); }
void Input::KeyUp(eKey key) { Queue({Event::eKind::KEY_UP, 0, {}, key}); }
Vector2 Input::Stick() { return input->stick; }
void Input::SetStick(Vector2 tilt) {
    input->stick = {std::clamp(tilt.x, -1.0F, 1.0F), std::clamp(tilt.y, -1.0F, 1.0F)};
}
Input::KeyCatcherId Input::AddKeyCatcher(std::function<bool(eKey)> catcher) {
    const KeyCatcherId id = ++input->lastCatcherId;
    input->keyCatchers.push_back({id, std::move(catcher)});
    return id;
}

void Input::RemoveKeyCatcher(KeyCatcherId id) {
    std::erase_if(input->keyCatchers, [id](const InputState::KeyCatcher& c) { return c.id == id; });
}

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
    // fed in the same frame are seen in two frames, as on a device. The first event that
    // must wait holds back the rest of its finger or key, so each keeps its order.
    std::vector<std::pair<std::uint64_t, Source>> sources;
    for (const auto& [source, queue] : input->pending) sources.emplace_back(queue.front().order, source);
    std::sort(sources.begin(), sources.end());
    for (const auto& entry : sources) {
        std::deque<Event>& queue = input->pending[entry.second];
        bool changed = false;
        while (!queue.empty() && Apply(queue.front(), changed)) queue.pop_front();
        if (queue.empty()) input->pending.erase(entry.second);
    }
}
