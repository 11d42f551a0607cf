#pragma once

#include "engine/input/Input.h"

#include <initializer_list>

class Selectable;

// Plays every screen from the keyboard (and whatever feeds the same keys, as a game pad does):
// the focus is one control a pointer could press now, drawn with a ring. Tab and Shift-Tab
// move it in reading order; the arrows move it to the nearest control that way (on to the
// next or previous in reading order where none lies that way); Return and Space press it.
// The ring shows on the first of these keys and hides at the next touch or click; a control
// scrolled out of its list's view is scrolled in when it takes the focus. The engine runs it
// once a frame, after the pointers and before the behaviours' Update.
class KeyFocus final {
public:
    // A screen's play keeps these keys for itself in the next frame: it calls this every frame
    // in which it reads them, and the focus leaves them alone while it does (a maze's arrows,
    // a hop's space), so that a panel over a paused game takes them back at once.
    static void KeepForPlay(std::initializer_list<eKey> keys);

    // The focused control while the ring shows, else null.
    static Selectable* Focused();
    static bool RingShown();
    // The ring's picture, sliced so that its corners keep their shape around any control.
    static constexpr const char* kRingSprite = "UI/FocusRing";

    // Engine only.
    static void ProcessInput();
    static void PaintRing();
    static void Forget(const Selectable& control);
};
