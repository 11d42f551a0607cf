#pragma once

#include "engine/core/Behaviour.h"

class Camera;
class Transform;

// Keeps the main camera on the road's middle, easing towards a point a little ahead of the
// racer, and fits the view's height to the screen's shape on creation.
class Game1RacingCameraController final : public Behaviour {
public:
    static constexpr float kLookAhead = 3.0F;
    static constexpr float kDepth = -10.0F;

    // The racer, whose controller gives the follow rate.
    Transform* target = nullptr;
    bool following = true;
    Camera* thisCam = nullptr;
    float speed = 0.0F;
    float aspect = 0.0F;

    // The orthographic size for a screen of this aspect ratio (width / height); wider
    // screens than 0.74 keep the scene's size.
    static float OrthographicSizeFor(float aspectRatio, float sceneSize);

    void StopFollowing() { following = false; }

    void OnCreate() override;
    void FixedUpdate() override;
};
