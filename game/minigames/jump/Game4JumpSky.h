#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

class Camera;
class Game4JumpGameplayController;
class SpriteRenderer;

// The sky behind the course, on the camera: the day sky at the foot of the climb gives way
// to the evening sky with its stars as the pig nears the princess. The sun sets over the
// first half of the climb and the moon rises over the second. Each sky covers the view
// whatever the screen's shape; the sun and the moon keep their places in the view.
class Game4JumpSky final : public Behaviour {
public:
    // Bottom first; each later layer fades in over the one before as the climb goes on.
    std::vector<SpriteRenderer*> layers;
    SpriteRenderer* sun = nullptr;
    SpriteRenderer* moon = nullptr;
    Game4JumpGameplayController* controller = nullptr;

    void OnCreate() override;
    void LateUpdate() override;

    // How far the climb has gone, 0 at the start and 1 on the final set, for a pig there.
    float ClimbFraction() const;

private:
    // Where the sun or the moon stands and how much of it shows, for a climb fraction.
    struct Light {
        // From the view's centre, in halves of the view's width and height.
        float x;
        float y;
        float alpha;
    };
    static Light SunAt(float climbed);
    static Light MoonAt(float climbed);

    static void Place(SpriteRenderer* renderer, Light light, float halfWidth, float halfHeight);

    const Camera* camera = nullptr;
    // The sky shows the highest climb so far, so that it does not brighten while the pig falls.
    float highestClimb = 0.0F;
};
