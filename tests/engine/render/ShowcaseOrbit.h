#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

// Circles its object around a centre, so that the showcase's trail has a path to draw.
// The trail starts with the arc of the last second already laid.
class ShowcaseOrbit final : public Behaviour {
public:
    Vector2 center;
    float radius = 0.8F;
    // Radians per second.
    float speed = 3.0F;

    void OnStart() override;
    void Update() override;

private:
    Vector2 PositionAt(double seconds) const;
};
