#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

class Collider2D;

// Queries of the 2D simulation. They see Transforms moved by code since the last step, and
// never a collider whose object was destroyed, even in the same frame.
class Physics2D final {
public:
    // Objects on this layer are left out of the default ray casts.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest collider (triggers included) on the layers of the mask along the ray. A
    // collider that contains the ray's start is never reported, so a probe from inside a
    // cell finds what lies beyond it.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                int layerMask = kDefaultRaycastLayers);
    // A collider that contains the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    // The velocity with its length limited to maxSpeed, its direction kept.
    static Vector2 ClampSpeed(Vector2 velocity, float maxSpeed);
};
