/*
 * Runs the base class's pointer handling before raising press and release events, and raises
 * onClick only while interactable.
 */
#include "engine/ui/Button.h"

void Button::PointerDown() {
    Selectable::PointerDown();
    onPress.Invoke();
}

void Button::PointerUp() {
    Selectable::PointerUp();
    onRelease.Invoke();
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}
