/*
 * Moves an enemy through the maze cell by cell, alternating between a think and a run.
 * PickDirectionAtRandom waits, chooses among the canMove flags and sets isMoving; Update then
 * carries the enemy from target to target until it reaches one marked as an intersection, where it
 * clears isMoving, probes again and starts the next think. The flags hold the result of the last
 * probe, so GetAvailableDirections has to run before a choice is made from them.
 */
#include "game/maze/EnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/CorridorProbe.h"
#include "game/maze/HazardHit.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/MazeRules.h"

namespace {
constexpr float kArrivalDistance = 0.00001F;
constexpr int kProbedLayers = Physics2D::kAllLayers;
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
    // An in-between cell keeps the run going: isMoving stays true and only the target or the
    // direction changes.
    if (!isAtDestination) {
        MoveToNextIntersection(movementDirection);
        return;
    }
    isMoving = false;
    GetAvailableDirections();
    StartRoutine(PickDirectionAtRandom());
}

void EnemyController::OnTriggerEnter(Collider2D& other) { HazardHit::OnContact(other); }

// Both callers probe just before starting this, because the first choice uses the flags as they
// stand after the wait; only an empty result probes again.
Routine EnemyController::PickDirectionAtRandom() {
    thinkingSince = Time::Now();
    co_await NextFrame();
    co_await WaitSeconds(thinkingDelay);
    std::vector<WallPosition> open = OpenDirections();
    // A projectile or the pig passing right beside the enemy can hide every cell from the
    // probes for a moment; think again rather than pick from nothing.
    while (open.empty()) {
        thinkingSince = Time::Now();
        co_await NextFrame();
        co_await WaitSeconds(thinkingDelay);
        GetAvailableDirections();
        open = OpenDirections();
    }
    // The loop above ends only with at least one open side, so the index is drawn from a non-empty
    // list.
    movementDirection = MazeRules::DirectionOf(
        open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))]);
    MoveToNextIntersection(movementDirection);
    isMoving = true;
}

OpenSides EnemyController::OpenSidesHere() const {
    return {canMoveUp, canMoveDown, canMoveLeft, canMoveRight};
}

std::vector<WallPosition> EnemyController::OpenDirections() const {
    const OpenSides here = OpenSidesHere();
    std::vector<WallPosition> open;
    for (const WallPosition side : MazeRules::kSides) {
        if (here.Has(side)) open.push_back(side);
    }
    return open;
}

void EnemyController::MoveToNextIntersection(Vector3 direction) {
    const WallPosition heading = MazeRules::SideOf(direction);
    if (const GameObject* cell = CorridorProbe::CellBeyond(transform().position(), heading, kProbedLayers)) {
        targetTilePosition = cell->transform().position();
        const auto* tile = cell->GetComponent<MazeTileThinMaze>();
        isAtDestination = tile != nullptr && tile->isIntersection;
    } else {
        // The flags still describe the last stop, so they are refreshed here before the turn is
        // chosen.
        GetAvailableDirections();
        movementDirection = MazeRules::DirectionOf(MazeRules::TurnAtCorner(OpenSidesHere(), heading));
    }
    if (enemySpriteRenderer == nullptr) return;
    // Read after a possible turn, so the sprite faces the new way. Going up or down keeps the last
    // flip.
    const WallPosition facing = MazeRules::SideOf(movementDirection);
    if (facing == WallPosition::Right) enemySpriteRenderer->flipX = true;
    if (facing == WallPosition::Left) enemySpriteRenderer->flipX = false;
}

void EnemyController::GetAvailableDirections() {
    const OpenSides open = CorridorProbe::Probe(transform().position(), kProbedLayers);
    canMoveUp = open.Has(WallPosition::Top);
    canMoveDown = open.Has(WallPosition::Bottom);
    canMoveLeft = open.Has(WallPosition::Left);
    canMoveRight = open.Has(WallPosition::Right);
}
