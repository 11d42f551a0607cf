#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

class Camera;
class Game4JumpGameplayController;
class SpriteRenderer;

// The sky behind the course, on the camera: the day sky at the foot of the climb gives way
// to the evening sky with its stars as the pig nears the princess. Each layer covers the
// view whatever the screen's shape.
class Game4JumpSky final : public Behaviour {
public:
    // Bottom first; each later layer fades in over the one before as the climb goes on.
    std::vector<SpriteRenderer*> layers;
    Game4JumpGameplayController* controller = nullptr;

    void OnCreate() override;
    void LateUpdate() override;

    // How far the climb has gone, 0 at the start and 1 on the final set, for a pig there.
    float ClimbFraction() const;

private:
    const Camera* camera = nullptr;
};
