#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <functional>

enum class eTouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

// One finger (or the left mouse button) on the screen. Positions are pixels from the
// bottom-left corner, so that a swipe up has a positive y.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    eTouchPhase phase = eTouchPhase::BEGAN;
};

enum class eKey {
    ESCAPE,
    X,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    ENTER,
    SPACE,
    F11,
    BACKSPACE,
    DIGIT0,
    DIGIT1,
    DIGIT2,
    DIGIT3,
    DIGIT4,
    DIGIT5,
    DIGIT6,
    DIGIT7,
    DIGIT8,
    DIGIT9,
    TAB,
    // Tab with Shift held: one key, so that a press and its release always pair.
    SHIFT_TAB,
    // A game pad's Start: pauses a game that is playing, and does nothing elsewhere.
    PAUSE
};

// The key of a digit from 0 to 9, on the main keys or the number pad.
constexpr eKey DigitKey(int digit) { return static_cast<eKey>(static_cast<int>(eKey::DIGIT0) + digit); }

// The input state of the current frame, built from the events that the window, the script
// player or a test fed in since the last frame.
class Input final {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    // The first touch, the one that drives the mouse-style queries.
    static bool HasPrimaryPointer();
    static Vector2 PrimaryPointerPosition();
    static bool GetMouseButtonDown();
    static bool GetMouseButton();
    static bool GetMouseButtonUp();

    static bool GetKeyDown(eKey key);
    static bool GetKey(eKey key);
    static bool GetKeyUp(eKey key);

    // Event feed, in pixels from the top-left corner as windows report them.
    static void PointerDown(int fingerId, Vector2 windowPixel);
    static void PointerMove(int fingerId, Vector2 windowPixel);
    static void PointerUp(int fingerId, Vector2 windowPixel);
    static void KeyDown(eKey key);
    static void KeyUp(eKey key);
    // A game pad's left stick, each axis from -1 to 1, up and right positive; (0, 0) at rest.
    static Vector2 Stick();
    static void SetStick(Vector2 tilt);

    // A layer drawn over the screens (the quit question, a full-screen advert) takes the keys
    // before the screens do. Such layers may overlap, so catchers nest: a press goes first to
    // the catcher added last; one that returns false lets it down to the catcher added before
    // it, and past the first to the screens. A press any catcher returns true for is never
    // seen down, held or up by anyone.
    using KeyCatcherId = std::uint64_t;
    static KeyCatcherId AddKeyCatcher(std::function<bool(eKey)> catcher);
    // Takes that catcher away wherever it sits, leaving the others in their order; an id
    // already taken away, or 0, changes nothing.
    static void RemoveKeyCatcher(KeyCatcherId id);

    // Engine only (InputSystem): turns the queued events into this frame's state.
    static void BeginFrame();

private:
    static Vector2 ToScreen(Vector2 windowPixel);
};
