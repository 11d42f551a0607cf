/*
 * Holds the on state and shows the graphic to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    // State and graphic change first, so listeners see the new value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    if (graphic != nullptr) graphic->SetEnabled(on);
}

void Toggle::Click() {
    if (IsInteractable()) SetIsOn(!on);
}
