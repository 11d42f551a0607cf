/*
 * Steers a paddle by choosing a target and a speed from the puck's position in each physics step.
 * OnStart caches the components, the home point and both rectangles, so the holders must be set
 * before it runs. The puck's static flags IsHit and WasGoal decide whether the paddle moves at
 * all. StepTowards then limits how far it gets towards the clamped target, and the body receives
 * the result.
 */
#include "game/minigames/airhockey/Game6AirHockeyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/minigames/airhockey/Game6AirHockeyScene.h"

void Game6AirHockeyAI::OnStart() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    faceRenderer =
        gameObject().childCount() > Game6AirHockeyScene::kPaddleFaceChild
            ? gameObject().GetChild(Game6AirHockeyScene::kPaddleFaceChild).GetComponent<SpriteRenderer>()
            : nullptr;
    const int face = Random::Range(0, static_cast<int>(enemyFaceSprites.size()));
    // Keeps an empty sprite list from being indexed; the paddle and badge then keep the pictures
    // they have.
    if (face < static_cast<int>(enemyFaceSprites.size())) {
        const std::string& picked = enemyFaceSprites[static_cast<std::size_t>(face)];
        if (faceRenderer != nullptr) faceRenderer->sprite = picked;
        if (scoreBadge != nullptr) scoreBadge->sprite = picked;
    }
    // The Transform, not the body: the match controller has just placed the paddle on its
    // table, and the body follows that placement only at the next physics step.
    startingPosition = transform().position().XY();
    playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder);
    puckBoundary = Boundary::FromHolder(PuckBoundaryHolder);
}

// Moves in a straight line without overshooting: from (0, 0) to (3, 4) at speed 10 and dt 0.02 the
// step is 0.2 of distance 5, giving (0.12, 0.16). The zero-distance test also prevents a division
// by zero.
Vector2 Game6AirHockeyAI::StepTowards(Vector2 current, Vector2 target, float speed, float dt) {
    const Vector2 d = target - current;
    const float distance = d.Length();
    const float s = speed * dt;
    if (distance == 0.0F || (s >= 0.0F && distance <= s)) return target;
    return current + d * (s / distance);
}

void Game6AirHockeyAI::FixedUpdate() {
    if (!Game6AirHockeyPuck::IsHit || rb == nullptr) return;
    // Comes before the goal check, so the sides are refitted even while a goal keeps the paddle
    // still. The clamps below use these sides.
    AirHockeyTable::FitSidesToWalls(rb->position(), playerBoundary);
    if (Game6AirHockeyPuck::WasGoal || Puck == nullptr) return;

    const Vector2 p = Puck->position();
    float speed = 0.0F;
    if (p.y < puckBoundary.Down) {
        // The sideways error is drawn once per visit of the puck to this half; a new draw in each
        // step would make the target jitter. The other branch rearms the flag.
        if (isFirstTimeInOpponentsHalf) {
            isFirstTimeInOpponentsHalf = false;
            offsetXFromTarget = Random::Range(-kMaxOffsetX, kMaxOffsetX);
        }
        // Drawn anew in each step: a top speed of 9 gives 0.9 to 2.7 here and 3.6 to 9 when
        // attacking.
        speed = MaxMovementSpeed * Random::Range(kShadowMinShare, kShadowMaxShare);
        targetPosition = {Boundary::Clamp(p.x + offsetXFromTarget, playerBoundary.Left, playerBoundary.Right),
                          startingPosition.y};
    } else {
        isFirstTimeInOpponentsHalf = true;
        speed = Random::Range(kAttackMinShare * MaxMovementSpeed, MaxMovementSpeed);
        targetPosition = {Boundary::Clamp(p.x, playerBoundary.Left, playerBoundary.Right),
                          Boundary::Clamp(p.y, playerBoundary.Down, playerBoundary.Up)};
    }
    // The step's velocity comes from the move alone, not from knocks the puck gave before.
    rb->SetVelocity({});
    rb->MovePosition(StepTowards(rb->position(), targetPosition, speed, Time::FixedDeltaTime()));
}
