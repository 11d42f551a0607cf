#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

class CircleCollider2D;
class SpriteRenderer;

// One planet of the planets minigame: its picture, size, decorations, coins and sometimes a
// caged enemy whose countdown ends the game when it runs out under the player. Each planet
// makes the next one when the player lands on it.
//
// Children, in order: 0 the enemy holder (its children: 0 the enemy picture, 1 the cage, 2 a
// particle effect), 1 the coin holder, 2 and 3 two optional decorations, 4 the princess
// holder (the last planet only). While the player stands on the planet it is child 5.
class Game3PlanetsPlanet final : public Behaviour {
public:
    // Planets sit on a layer of their own, so that the player's rays see nothing else: not
    // the coins, the princess holder nor the player itself.
    static constexpr int kLayer = 8;
    static constexpr int kLayerMask = 1 << kLayer;
    static constexpr std::string_view kLastPlanetName = "LastPlanet";
    static constexpr int kEnemyHolderIndex = 0;
    static constexpr int kStarHolderIndex = 1;
    static constexpr int kFirstDecorationIndex = 2;
    static constexpr int kSecondDecorationIndex = 3;
    static constexpr int kPrincessIndex = 4;
    static constexpr int kPlayerIndex = 5;
    // The princess holder's children: the princess, then the hearts shown when she is reached.
    static constexpr int kPrincessHeartsIndex = 1;
    // Coins ring a planet this far above its surface.
    static constexpr float kCoinHeight = 0.35F;
    // Planets further apart than this get three coins on the line between them.
    static constexpr float kCoinLineDistance = 5.0F;
    static constexpr float kDestroyDelaySeconds = 2.0F;

    // Only the sign is used: the player's walking direction here (positive: left).
    float rotateSpeed = 2.0F;
    // Seconds of the enemy countdown.
    float cageTimer = 6.0F;
    // From this planet to the next one, before the random rise.
    Vector2 distanceBetweenPlanets;
    Template planetTemplate;
    Template starTemplate;
    std::vector<std::string> planetSprites;
    std::vector<std::string> enemySprites;
    // The countdown display shared by every planet, the only object tagged "Player". Found
    // by the first planet made after the scene forgot the last one.
    static ClassWide<GameObject*> timer;
    RoutineHandle cageRoutine;
    GameObject* enemyHolder = nullptr;
    GameObject* starHolder = nullptr;
    // The circle collider's own radius, before the planet's scale.
    float radius = 0.0F;
    int randomEnemy = 0;

    void OnCreate() override;
    void OnStart() override;

    // Makes the next planet ahead, with its coins, decorations and maybe an enemy, and coins
    // on the way to it. Returns the new planet.
    Game3PlanetsPlanet* GenerateNewPlanet();
    // Makes the last planet ahead, with the princess and nothing else.
    Game3PlanetsPlanet* GenerateLastPlanet();
    // The planet left behind: stops colliding and is destroyed 2 s later.
    void DisableCollider();
    void PlayerJumpedOff();
    // A full countdown, when the planet has an enemy.
    void StartTimer();
    float RotateDir() const;
    bool IsEnemyActive() const;
    bool IsCountingDown() const;
    // The radius of the surface in the world, after the planet's scale.
    float SurfaceRadius() const;

private:
    GameObject* MakePlanetAhead();
    void NewPlanetStuff();
    void GenerateCoins();
    void GenerateCoinsAlongLine(Vector3 targetPos);
    Routine SetupTimer();
    void FreeEnemy();
    Routine DestroyPlanet();

    CircleCollider2D* circle = nullptr;
};
