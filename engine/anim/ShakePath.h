#pragma once

#include "engine/core/Vector3.h"

#include <vector>

// Offsets at evenly spaced moments of a punch or a shake. Both start and end at zero, so
// that the tweened value ends exactly where it began.
class ShakePath final {
public:
    // To the punch and back, swinging past the start by `elasticity` (0 to 1) of each swing,
    // `vibrato` swings a second, smaller each time.
    static std::vector<Vector3> Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // `vibrato` jolts a second of up to `strength` on each axis, each turning from the way
    // back by up to `randomness` degrees; smaller towards the end when fading out.
    static std::vector<Vector3> Shake(Vector3 strength, float duration, int vibrato, float randomness,
                                      bool fadeOut);
    // The offset at progress t (0 to 1), straight between the moments.
    static Vector3 Evaluate(const std::vector<Vector3>& offsets, float t);
};
