#pragma once

#include "engine/core/Behaviour.h"

class Transform;

// The jump scene's main camera: follows the pig's x smoothly with a lead to the right, and a
// height of its own that only climbs, one hop at a time, so that the view rises with the
// course and never dips when the pig falls. Fits the view to narrow screens on creation.
class Game4JumpCameraController final : public Behaviour {
public:
    // Orthographic size on screens narrower than 3:4.
    static constexpr float kNarrowSize = 6.0F;
    static constexpr float kNarrowBelow = 0.75F;
    static constexpr float kSlimBelow = 0.57F;
    // The slimmest view's aspect: slimmer screens see as far across as a 1:2 screen.
    static constexpr float kSlimmestView = 0.5F;

    Transform* player = nullptr;
    // Follow rate, and the climbing speed of yPos in units per second.
    float cameraSpeed = 5.0F;
    // How far the view's centre lies right of the pig; less on narrow screens.
    float xOffset = 3.0F;
    // How far the view's centre lies above yPos.
    float yOffset = 0.75F;
    bool following = true;
    // The height the camera tracks: the pig's at the start, and it only rises.
    float yPos = 0.0F;
    RoutineHandle blockRoutine;

    void OnCreate() override;
    // After the tweens have moved the pig, so that the view never trails a frame behind.
    void LateUpdate() override;

    // At the start of each hop: climbs yPos towards yValue, replacing a climb in progress.
    void NextBlock(float yValue);
    // When a hop misses: the view stays where it is while the pig drops out of it.
    void StopFollowing();
    void ContinueFollowing();

    struct Fit {
        float orthographicSize;
        float xOffset;
    };
    // The size and lead for aspect ratio a (width / height), from the scene's own values.
    static Fit FitToAspect(float aspect, float sceneSize, float sceneXOffset);

private:
    Routine NextBlockRoutine(float yValue);
};
