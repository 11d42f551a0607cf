#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <vector>

class Graphic;

// A control that takes pointer presses (buttons, toggles). Its look is a colour tint on its
// target graphic: pressed while a press that began on it is held over it, dimmed while it
// cannot be used.
class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic tinted by the control's state; null uses the graphic on the same object.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = {0.78F, 0.78F, 0.78F, 0.5F};

    // The canvas groups above a control must let at least this much of it show before a
    // pointer can press it: a control still fading in, unseen, takes no taps.
    static constexpr float kLeastShownAlpha = 0.5F;

    // Enabled, on an active object, interactable, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Interactable, and shown enough to be seen: what a press needs.
    bool TakesPointers() const;
    bool IsPressed() const { return pressed; }

    // Called by the event system.
    virtual void PointerDown();
    virtual void PointerUp();
    virtual void Click() {}
    void SetPressedLook(bool held) { pressedLook = held; }
    // Sets the target graphic's tint from the state; called before drawing.
    void ApplyTint();

    static const std::vector<Selectable*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    Graphic* Target() const;

    bool pressed = false;
    bool pressedLook = false;
};
