#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// A control that acts on a tap: a press and a release on it. onPress and onRelease follow
// the finger (a held button); onClick fires once per tap, never for a press that slid off
// or became a scroll, nor for a swipe that began elsewhere.
class Button final : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;

    void PointerDown() override;
    void PointerUp() override;
    void Click() override;
};
