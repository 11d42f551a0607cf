#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/minigames/airhockey/Boundary.h"

#include <string>
#include <vector>

class Rigidbody2D;
class SpriteRenderer;
class Transform;

// The child's paddle at the bottom: the first touch that lands inside the child's area grabs
// it, whatever other fingers already rest on the screen, and keeps it until that finger
// lifts; while it is held the paddle jumps each physics step to the finger, kept inside the
// area. Its face cheers or sulks for a moment after each goal.
class Game6AirHockeyPlayerMovement final : public Behaviour {
public:
    static constexpr float kFaceSeconds = 2.0F;

    // Handed over by the match controller on creation.
    Transform* BoundaryHolder = nullptr;
    // 0 normal, 1 after the child scored, 2 after the computer scored.
    std::vector<std::string> playerFaceSprites;
    bool canMove = false;
    // The paddle follows a game pad's left stick while no finger holds it.
    bool stickHeld = false;
    static constexpr float kStickDeadZone = 0.25F;
    // The finger that holds the paddle while canMove is set.
    int heldFinger = 0;
    Boundary playerBoundary;
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* faceRenderer = nullptr;
    // The pointer's last position in world units.
    Vector2 mousePos;

    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void ChangeFaceGoal(bool isPlayerGoal);
    Routine ChangeFaceGoalRoutine(bool isPlayerGoal);

private:
    // Moves the paddle by the stick's tilt; true while the stick has it.
    bool FollowStick();
    // Looks for a touch that landed in the child's area this frame and grabs the paddle with it.
    void GrabWithNewTouch();
    void ShowFace(std::size_t index);
};
