#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class GameObject;

// The planets camera: glides to each planet the player lands on, so that the planet rests
// left of and below the centre of the view and the next one shows up and to the right.
class Game3PlanetsCamera final : public Behaviour {
public:
    static constexpr float kGlideSeconds = 5.0F;
    // Wider screens than this take the offset of a square one.
    static constexpr float kWidestAspect = 0.74F;
    static constexpr float kDepth = -10.0F;

    // The planet last snapped to.
    GameObject* target = nullptr;
    float aspect = 1.0F;

    void OnCreate() override;
    void SnapToPlanet(GameObject& tar);
    // Where the camera rests over a planet, for a camera of that aspect ratio.
    static Vector3 RestingPosition(Vector3 planet, float cameraAspect);
};
