#pragma once

#include "engine/core/Behaviour.h"

class Transform;

// A background tile that leapfrogs its neighbour to the right and upwards as the followed
// object (the camera) advances, so that a 2 x 2 block of tiles always fills the view. The
// tiles never move back.
class Game3PlanetsParallax final : public Behaviour {
public:
    Transform* target = nullptr;
    // The tile's size in the world, from its sprite.
    float width = 0.0F;
    float height = 0.0F;

    void OnCreate() override;
    void LateUpdate() override;
};
