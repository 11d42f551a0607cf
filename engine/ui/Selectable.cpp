/*
 * Keeps the list of enabled controls and turns each control's state into a tint on its graphic.
 * Enabling adds a control to the list and disabling takes it out again. Presses only set flags;
 * the colour follows when ApplyTint next runs over the list.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyFocus.h"

#include <algorithm>

namespace {
EngineState<std::vector<Selectable*>> enabledSelectables;
}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

bool Selectable::TakesPointers() const {
    return IsInteractable() && CanvasGroup::AlphaAt(gameObject()) >= kLeastShownAlpha;
}

void Selectable::PointerDown() {
    pressed = true;
    pressedLook = true;
}

void Selectable::PointerUp() {
    pressed = false;
    pressedLook = false;
}

Graphic* Selectable::Target() const {
    return targetGraphic != nullptr ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* target = Target();
    if (target == nullptr) return;
    // Being unusable wins over being pressed, so a control switched off mid-press shows
    // disabledColor.
    target->tint = !IsInteractable() ? disabledColor : pressedLook ? pressedColor : normalColor;
}

void Selectable::OnEnable() { enabledSelectables->push_back(this); }

void Selectable::OnDisable() {
    std::erase(*enabledSelectables, this);
    EventSystem::Forget(*this);
    KeyFocus::Forget(*this);
    pressed = false;
    pressedLook = false;
    // Once off the list the control gets no more tints from UiSystem, so the last one is cleared
    // here.
    if (Graphic* target = Target()) target->tint = Color::White();
}

const std::vector<Selectable*>& Selectable::Enabled() { return *enabledSelectables; }
