#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/minigames/airhockey/Boundary.h"

#include <string>
#include <vector>

class Rigidbody2D;
class SpriteRenderer;
class Transform;

// The child's paddle at the bottom: a press that begins inside the child's area grabs it, and
// while the press is held the paddle jumps each physics step to the finger, kept inside the
// area. Its face cheers or sulks for a moment after each goal.
class Game6AirHockeyPlayerMovement final : public Behaviour {
public:
    static constexpr float kFaceSeconds = 2.0F;

    // Handed over by the match controller on creation.
    Transform* BoundaryHolder = nullptr;
    // 0 normal, 1 after the child scored, 2 after the computer scored.
    std::vector<std::string> playerFaceSprites;
    bool canMove = false;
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
    void ShowFace(std::size_t index);
};
