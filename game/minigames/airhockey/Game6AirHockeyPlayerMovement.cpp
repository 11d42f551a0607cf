#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "game/minigames/airhockey/Game6AirHockeyScene.h"

namespace {
Vector2 InWorld(Vector2 screen) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return screen;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0F}).XY();
}

const Touch* FindTouch(int fingerId) {
    for (int index = 0; index < Input::TouchCount(); ++index) {
        if (Input::GetTouch(index).fingerId == fingerId) return &Input::GetTouch(index);
    }
    return nullptr;
}
}  // namespace

void Game6AirHockeyPlayerMovement::OnStart() {
    rb = gameObject().GetComponent<Rigidbody2D>();
    faceRenderer =
        gameObject().childCount() > Game6AirHockeyScene::kPaddleFaceChild
            ? gameObject().GetChild(Game6AirHockeyScene::kPaddleFaceChild).GetComponent<SpriteRenderer>()
            : nullptr;
    playerBoundary = Boundary::FromHolder(BoundaryHolder);
}

void Game6AirHockeyPlayerMovement::Update() {
    if (FollowStick()) return;
    if (!canMove) {
        GrabWithNewTouch();
        return;
    }
    const Touch* touch = FindTouch(heldFinger);
    if (touch != nullptr) mousePos = InWorld(touch->position);
    if (touch == nullptr || touch->phase == eTouchPhase::ENDED || touch->phase == eTouchPhase::CANCELED) {
        canMove = false;
        if (rb != nullptr) rb->SetVelocity({});
    }
}

bool Game6AirHockeyPlayerMovement::FollowStick() {
    const Vector2 stick = Input::Stick();
    const bool tilted = stick.Length() > kStickDeadZone;
    // A finger holding the paddle keeps it; the stick takes it only when none does.
    if (canMove && !stickHeld) return false;
    if (!tilted) {
        if (stickHeld) {
            stickHeld = false;
            canMove = false;
        }
        return false;
    }
    const Vector2 from = rb != nullptr ? rb->position() : transform().position().XY();
    // At full tilt the paddle crosses its half in about half a second.
    const float speed = (playerBoundary.Right - playerBoundary.Left) * 2.0F;
    mousePos = from + stick * (speed * Time::DeltaTime());
    if (!stickHeld) Log::Trace("the paddle follows the stick");
    stickHeld = true;
    canMove = true;
    return true;
}

void Game6AirHockeyPlayerMovement::GrabWithNewTouch() {
    // Touches are listed in the order they landed, so the first new one in the area wins. A
    // press above the area (the computer's half, the heads-up display) never grabs the
    // paddle, even when the finger then slides down into the area; a finger already resting
    // elsewhere neither grabs it nor keeps a later one from doing so.
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch& touch = Input::GetTouch(index);
        if (touch.phase != eTouchPhase::BEGAN) continue;
        const Vector2 world = InWorld(touch.position);
        if (world.y >= playerBoundary.Up) continue;
        mousePos = world;
        heldFinger = touch.fingerId;
        canMove = true;
        return;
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
