#include "game/maze/EnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/HazardHit.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/MazeRules.h"

namespace {
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kLeft{-1, 0, 0};
constexpr Vector3 kRight{1, 0, 0};
constexpr float kArrivalDistance = 0.00001F;
}  // namespace

void EnemyController::OnCreate() {
    enemySpriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    GetAvailableDirections();
    StartRoutine(PickDirectionAtRandom());
}

void EnemyController::Update() {
    if (!isMoving) return;
    const Vector3 position =
        Vector3::MoveTowards(transform().position(), targetTilePosition, speed * Time::DeltaTime());
    transform().SetPosition(position);
    if (Vector3::Distance(position, targetTilePosition) >= kArrivalDistance) return;
    if (!isAtDestination) {
        MoveToNextIntersection(movementDirection);
        return;
    }
    isMoving = false;
    GetAvailableDirections();
    StartRoutine(PickDirectionAtRandom());
}

void EnemyController::OnTriggerEnter(Collider2D& other) { HazardHit::OnContact(other); }

Routine EnemyController::PickDirectionAtRandom() {
    thinkingSince = Time::Now();
    co_await NextFrame();
    co_await WaitSeconds(thinkingDelay);
    std::vector<Vector3> open = OpenDirections();
    // A projectile or the pig passing right beside the enemy can hide every cell from the
    // probes for a moment; think again rather than pick from nothing.
    while (open.empty()) {
        thinkingSince = Time::Now();
        co_await NextFrame();
        co_await WaitSeconds(thinkingDelay);
        GetAvailableDirections();
        open = OpenDirections();
    }
    movementDirection = open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))];
    MoveToNextIntersection(movementDirection);
    isMoving = true;
}

std::vector<Vector3> EnemyController::OpenDirections() const {
    std::vector<Vector3> open;
    if (canMoveUp) open.push_back(kUp);
    if (canMoveDown) open.push_back(kDown);
    if (canMoveLeft) open.push_back(kLeft);
    if (canMoveRight) open.push_back(kRight);
    return open;
}

void EnemyController::MoveToNextIntersection(Vector3 direction) {
    GameObject* cell = nullptr;
    if (ProbeGround(transform().position(), direction, &cell)) {
        targetTilePosition = cell->transform().position();
        const auto* tile = cell->GetComponent<MazeTileThinMaze>();
        isAtDestination = tile != nullptr && tile->isIntersection;
    } else {
        GetAvailableDirections();
        if (canMoveUp && direction != kDown) {
            direction = kUp;
        } else if (canMoveDown && direction != kUp) {
            direction = kDown;
        } else if (canMoveLeft && direction != kRight) {
            direction = kLeft;
        } else if (canMoveRight && direction != kLeft) {
            direction = kRight;
        }
        movementDirection = direction;
    }
    if (enemySpriteRenderer == nullptr) return;
    if (movementDirection == kRight) enemySpriteRenderer->flipX = true;
    if (movementDirection == kLeft) enemySpriteRenderer->flipX = false;
}

void EnemyController::GetAvailableDirections() {
    const Vector3 from = transform().position();
    canMoveUp = ProbeGround(from, kUp);
    canMoveDown = ProbeGround(from, kDown);
    canMoveLeft = ProbeGround(from, kLeft);
    canMoveRight = ProbeGround(from, kRight);
}

bool EnemyController::ProbeGround(Vector3 from, Vector3 direction, GameObject** cell) {
    const RaycastHit2D hit =
        Physics2D::Raycast(from.XY(), direction.XY(), MazeRules::kProbeLength, Physics2D::kAllLayers);
    if (!hit || !hit.collider->gameObject().CompareTag("GroundTile")) return false;
    if (cell != nullptr) *cell = &hit.collider->gameObject();
    return true;
}
