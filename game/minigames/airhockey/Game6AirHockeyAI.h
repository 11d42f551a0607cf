#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/minigames/airhockey/Boundary.h"

#include <string>
#include <vector>

class Image;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

// The computer's paddle at the top. It waits until the puck is first touched; then each
// physics step it shadows the puck slowly from its home line while the puck is in the child's
// half, and rushes at it while it is in its own half, inside its own area.
class Game6AirHockeyAI final : public Behaviour {
public:
    // Shadowing runs at this share of the top speed, attacking at the second band.
    static constexpr float kShadowMinShare = 0.1F;
    static constexpr float kShadowMaxShare = 0.3F;
    static constexpr float kAttackMinShare = 0.4F;
    static constexpr float kMaxOffsetX = 1.0F;

    float MaxMovementSpeed = 9.0F;
    std::vector<std::string> enemyFaceSprites;
    // The heads-up display's picture of the computer beside its score; wears the same face.
    Image* scoreBadge = nullptr;
    // The paddle's own area and the computer's half; handed over by the match controller.
    Transform* PlayerBoundaryHolder = nullptr;
    Transform* PuckBoundaryHolder = nullptr;
    Rigidbody2D* Puck = nullptr;
    Boundary playerBoundary;
    Boundary puckBoundary;
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* faceRenderer = nullptr;
    Vector2 targetPosition;
    Vector2 startingPosition;
    bool isFirstTimeInOpponentsHalf = true;
    float offsetXFromTarget = 0.0F;

    void OnStart() override;
    void FixedUpdate() override;

    // The point one step of `speed` brings the paddle nearer the target.
    static Vector2 StepTowards(Vector2 current, Vector2 target, float speed, float dt);
};
