/*
 * Builds planets and coins from code, each call giving a new object under the given parent.
 * BuildPlanet puts the collider, the rules component and a fixed series of children on a planet;
 * the enemy, the decorations and the princess start inactive, so a fresh planet shows only its
 * disc. The rules component receives BuildPlanet and BuildCoin as function pointers, which is how
 * one planet can make the next without this code building a chain.
 */
#include "game/minigames/planets/Game3PlanetsTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/ui/WorldBuilder.h"

#include <string>

namespace {
// The planet pictures' discs take 190 of their 200-pixel half width.
constexpr float kPlanetPictureSide = 2.0F * Game3PlanetsTemplates::kPlanetRadius * 200.0F / 190.0F;
constexpr float kCoinSide = 0.5F;
constexpr Vector2 kDistanceBetweenPlanets{2.8F, 3.2F};

struct Decoration {
    const char* name;
    const char* picture;
};
// Children 2 and 3: drawn over the planet's disc, so that the piggy walks clear of them.
constexpr Decoration kDecorations[] = {{"craters", "Planets/DecorationCraters"},
                                       {"flowers", "Planets/DecorationFlowers"}};

// The holder groups the enemy, its cage and the burst effect, so that one SetActive on it shows or
// hides all three.
void AddEnemyHolder(GameObject& planet) {
    GameObject& holder = WorldBuilder::AddObject("enemyHolder", &planet);
    GameObject& enemy = WorldBuilder::AddObject("enemy", &holder);
    // Small in its cage; the freed enemy grows to 0.35.
    enemy.transform().SetLocalScale({0.25F, 0.25F, 1.0F});
    // At the 0.25 scale the 3.6-unit picture is 0.9 units wide, which fits inside the 1.3-unit
    // cage; at 0.35 it would be 1.26. Order 3 keeps it behind the cage's 4.
    WorldBuilder::AddSprite(enemy, "", {3.6F, 3.6F}, eSortingLayer::DEFAULT, 3);
    WorldBuilder::AddSprite(WorldBuilder::AddObject("cage", &holder), "Planets/Cage", {1.3F, 1.3F},
                            eSortingLayer::DEFAULT, 4);
    auto& effect = WorldBuilder::AddObject("enemyEffect", &holder).AddComponent<ParticleSystem>();
    // The effect waits for an explicit start, so activating the holder does not set it off. Its
    // single burst releases 40 particles at time 0.
    effect.playOnAwake = false;
    effect.duration = 1.0F;
    effect.bursts = {{0.0F, 40}};
    effect.startLifetime = {0.6F, 1.2F};
    effect.startSpeed = {1.5F, 3.5F};
    effect.startSize = {0.15F, 0.35F};
    effect.startColor = Color::FromBytes(190, 120, 255);
    // Alpha 0 at the end lets the particles fade out instead of vanishing abruptly.
    effect.endColor = {1.0F, 0.9F, 0.3F, 0.0F};
    effect.endSizeFactor = 0.3F;
    effect.sprite = "Planets/Twinkle";
    effect.sortingOrder = 6;
    holder.SetActive(false);
}

void AddPrincessHolder(GameObject& planet) {
    const float surface = Game3PlanetsTemplates::kPlanetRadius;
    // The trigger box is 1 unit high and centred on the holder, so the offset of 0.5 puts its
    // lower edge on the planet's surface: it spans y 1.0 to 2.0 above the planet's centre.
    GameObject& holder = WorldBuilder::AddObject("PrincessHolder", &planet, {0.0F, surface + 0.5F, 0.0F});
    auto& trigger = holder.AddComponent<BoxCollider2D>();
    trigger.SetSize({0.6F, 1.0F});
    trigger.SetTrigger(true);
    SpriteRenderer& princess =
        WorldBuilder::AddSprite(WorldBuilder::AddObject("princess", &holder), "Duel/Princess", {1.2F, 1.07F},
                                eSortingLayer::DEFAULT, 5);
    // This replaces the DEFAULT layer passed to AddSprite above; the princess is drawn in FRONT.
    princess.sortingLayer = eSortingLayer::FRONT;
    auto& hearts =
        WorldBuilder::AddObject("hearts", &holder, {0.0F, 0.4F, 0.0F}).AddComponent<ParticleSystem>();
    hearts.looping = true;
    // With 6 hearts a second living 1.2 to 2.0 seconds, about 7 to 12 are in the air at once.
    hearts.rateOverTime = 6.0F;
    hearts.startLifetime = {1.2F, 2.0F};
    hearts.startSpeed = {0.6F, 1.2F};
    hearts.spreadDegrees = 70.0F;
    hearts.startSize = {0.25F, 0.45F};
    hearts.endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    hearts.sprite = "Duel/ParticleHeart";
    hearts.sortingLayer = eSortingLayer::FOREGROUND;
    // The hearts have their own switch: activating the holder shows the princess, but the hearts
    // stay off until their object is activated too.
    hearts.gameObject().SetActive(false);
    holder.SetActive(false);
}
}  // namespace

GameObject& Game3PlanetsTemplates::BuildPlanet(GameObject* parent) {
    GameObject& planet = GameObject::Create("Planet", parent);
    planet.SetLayer(Game3PlanetsPlanet::kLayer);
    // The side is 2 * 1 * 200 / 190, about 2.105 units, so the disc inside the picture has a
    // radius of 1 and matches the collider below.
    WorldBuilder::AddSprite(planet, "Planets/PlanetOrange", {kPlanetPictureSide, kPlanetPictureSide},
                            eSortingLayer::DEFAULT, 0);
    planet.AddComponent<CircleCollider2D>().SetRadius(kPlanetRadius);
    auto& rules = planet.AddComponent<Game3PlanetsPlanet>();
    rules.distanceBetweenPlanets = kDistanceBetweenPlanets;
    // Only the function's address is stored; calling it here would recurse without end.
    rules.planetTemplate = &BuildPlanet;
    rules.starTemplate = &BuildCoin;
    rules.planetSprites = {"Planets/PlanetOrange", "Planets/PlanetGreen", "Planets/PlanetBlue",
                           "Planets/PlanetPurple", "Planets/PlanetPink"};
    rules.enemySprites = {"TicTacToe/EnemyWolf", "TicTacToe/EnemyBat", "TicTacToe/EnemyTroll",
                          "TicTacToe/EnemyDragon"};

    // The order in which the children are added fixes their indices: enemyHolder 0, starHolder 1,
    // craters 2, flowers 3, PrincessHolder 4. A new child belongs after these, or code that goes
    // by index finds the wrong one.
    AddEnemyHolder(planet);
    WorldBuilder::AddObject("starHolder", &planet);
    for (const Decoration& decoration : kDecorations) {
        GameObject& child = WorldBuilder::AddObject(decoration.name, &planet);
        WorldBuilder::AddSprite(child, decoration.picture, {kPlanetPictureSide, kPlanetPictureSide},
                                eSortingLayer::DEFAULT, 1);
        child.SetActive(false);
    }
    AddPrincessHolder(planet);
    return planet;
}

GameObject& Game3PlanetsTemplates::BuildCoin(GameObject* parent) {
    GameObject& coin = GameObject::Create("Coin", parent);
    WorldBuilder::AddSprite(coin, "Planets/Coin", {kCoinSide, kCoinSide}, eSortingLayer::DEFAULT, 4);
    auto& trigger = coin.AddComponent<CircleCollider2D>();
    // Half the picture's side, 0.25, makes the trigger circle touch the picture's edges.
    trigger.SetRadius(kCoinSide * 0.5F);
    trigger.SetTrigger(true);
    return coin;
}
