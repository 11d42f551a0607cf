#pragma once

#include "engine/core/Behaviour.h"

class Game3PlanetsPlanet;
class Game3PlanetsPlayer;

// Plays the planets minigame for `--autoplay` through the same taps a child makes: it taps
// when a ray along the piggy's up direction meets the next planet. Now and then it taps too
// early, or lingers on a caged planet until the countdown runs out; how often is drawn from
// the run's seed, so that some runs reach the princess and some lose.
class Game3PlanetsAutoplay final : public Behaviour {
public:
    static constexpr float kMostEarlyTaps = 0.08F;
    static constexpr float kMostLingering = 0.1F;

    // Per planet: the chance of a tap before the piggy aims at the next planet, and, on a
    // caged planet, of waiting for the countdown instead of jumping.
    float earlyTapChance = 0.0F;
    float lingerChance = 0.0F;

    void OnCreate() override;
    void Update() override;

    // Whether a ray along the piggy's up direction meets a planet other than its own.
    static bool AimsAtNextPlanet(const Game3PlanetsPlayer& piggy);

private:
    void Decide();
    void Tap();

    Game3PlanetsPlayer* player = nullptr;
    bool couldJump = false;
    bool pressed = false;
    bool tapEarly = false;
    bool linger = false;
    float earlyAfter = 0.0F;
    float waited = 0.0F;
};
