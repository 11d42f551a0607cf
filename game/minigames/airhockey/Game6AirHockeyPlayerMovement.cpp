#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/airhockey/AirHockeyTable.h"

namespace {
Vector2 PointerInWorld() {
    const Camera* camera = Camera::Main();
    const Vector2 screen = Input::PrimaryPointerPosition();
    if (camera == nullptr) return screen;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0F}).XY();
}
}  // namespace

void Game6AirHockeyPlayerMovement::OnStart() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    faceRenderer =
        gameObject().childCount() > 0 ? gameObject().GetChild(0).GetComponent<SpriteRenderer>() : nullptr;
    playerBoundary = Boundary::FromHolder(BoundaryHolder);
}

void Game6AirHockeyPlayerMovement::Update() {
    if (Input::GetMouseButtonDown()) {
        mousePos = PointerInWorld();
        // A press above the child's area (the computer's half, the heads-up display) never
        // grabs the paddle, even when the finger then slides down into the area.
        if (mousePos.y < playerBoundary.Up) canMove = true;
    }
    if (Input::GetMouseButton()) mousePos = PointerInWorld();
    if (Input::GetMouseButtonUp()) {
        canMove = false;
        if (rb != nullptr) rb->SetVelocity({});
    }
}

void Game6AirHockeyPlayerMovement::FixedUpdate() {
    if (rb == nullptr) return;
    // A paddle no finger holds stays where it was left, however the puck knocks it.
    rb->SetVelocity({});
    if (!canMove) return;
    rb->MovePosition({Boundary::Clamp(mousePos.x, playerBoundary.Left, playerBoundary.Right),
                      Boundary::Clamp(mousePos.y, playerBoundary.Down, playerBoundary.Up)});
}

void Game6AirHockeyPlayerMovement::LateUpdate() {
    const Vector2 position = rb != nullptr ? rb->position() : transform().position().XY();
    AirHockeyTable::FitSidesToWalls(position, playerBoundary);
}

void Game6AirHockeyPlayerMovement::ChangeFaceGoal(bool isPlayerGoal) {
    StartRoutine(ChangeFaceGoalRoutine(isPlayerGoal));
}

Routine Game6AirHockeyPlayerMovement::ChangeFaceGoalRoutine(bool isPlayerGoal) {
    ShowFace(isPlayerGoal ? 1 : 2);
    co_await WaitSeconds(kFaceSeconds);
    ShowFace(0);
}

void Game6AirHockeyPlayerMovement::ShowFace(std::size_t index) {
    if (faceRenderer != nullptr && index < playerFaceSprites.size())
        faceRenderer->sprite = playerFaceSprites[index];
}
