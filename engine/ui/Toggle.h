#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Graphic;

// A switch flipped by a tap. Its graphic (the check mark) is shown while it is on.
class Toggle final : public Selectable {
public:
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Click() override;
    void OnCreate() override { SetIsOnWithoutNotify(on); }

private:
    bool on = false;
};
