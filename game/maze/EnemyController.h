#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/mazerules/GridCell.h"

#include <vector>

class SpriteRenderer;

// A wandering enemy of a maze level. It follows the pig's movement rule (the same probes,
// the same turns at corners) at its own speed, stops at every junction and dead end, thinks
// for thinkingDelay seconds and then picks one of the open directions at random, the way
// back included. Touching the pig costs the level.
class EnemyController final : public Behaviour {
public:
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool canMoveLeft = false;
    bool canMoveRight = false;
    bool isMoving = false;
    bool isAtDestination = false;
    Vector3 targetTilePosition;
    Vector3 movementDirection;
    // Taken from its own object on creation.
    SpriteRenderer* enemySpriteRenderer = nullptr;
    // World units per second of game time.
    float speed = 1.0F;
    // Seconds of game time at each stopping cell before a new direction is picked.
    float thinkingDelay = 0.5F;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider2D& other) override;

    // Probes the four directions from the enemy and sets the canMove flags.
    void GetAvailableDirections();
    // Makes the next cell ahead the target, or turns at a corner (the target stays, so the
    // next frame starts the step in the new direction).
    void MoveToNextIntersection(Vector3 direction);
    // Waits a frame and thinkingDelay, then sets off in a random open direction.
    Routine PickDirectionAtRandom();
    // Game time at which the current thought began (the enemy sets off thinkingDelay later).
    double ThinkingSince() const { return thinkingSince; }

private:
    // The sides the last probe found open, and the same in MazeRules::kSides order.
    OpenSides OpenSidesHere() const;
    std::vector<WallPosition> OpenDirections() const;

    double thinkingSince = 0.0;
};
