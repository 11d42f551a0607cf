#pragma once

#include "engine/core/Component.h"

class GameObject;

// Fades and locks a whole branch of the interface: its alpha multiplies the colours of every
// object below, and controls below take pointers only while every group above allows it.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on the object and above it.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};
