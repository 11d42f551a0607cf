/*
 * Listens to a toggle, its own object's if none is set, and on a change swaps the toggle's picture
 * and shows or hides the optional object.
 */
#include "game/menus/Pagination.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void Pagination::OnCreate() {
    if (toggle == nullptr) toggle = gameObject().GetComponent<Toggle>();
    // Nothing is applied here, so the scene's initial picture should match the toggle.
    if (toggle != nullptr)
        toggle->onValueChanged.AddListener([this](bool value) { ChangeToggleGraphic(value); });
}

void Pagination::ChangeToggleGraphic(bool value) {
    if (toggle != nullptr) {
        if (auto* image = toggle->gameObject().GetComponent<Image>())
            image->sprite = value ? toggleOn : toggleOff;
    }
    if (gameObjectToShowHide != nullptr) gameObjectToShowHide->SetActive(value);
}
