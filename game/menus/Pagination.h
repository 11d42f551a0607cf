#pragma once

#include "engine/core/Behaviour.h"

#include <string>

class GameObject;
class Toggle;

// A page dot: its picture follows its toggle, and an optional object shows while it is on.
class Pagination final : public Behaviour {
public:
    Toggle* toggle = nullptr;
    // Sprite paths for the dot on and off.
    std::string toggleOn;
    std::string toggleOff;
    GameObject* gameObjectToShowHide = nullptr;

    void OnCreate() override;
    void ChangeToggleGraphic(bool value);
};
