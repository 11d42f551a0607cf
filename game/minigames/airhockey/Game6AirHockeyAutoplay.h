#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

#include <deque>

class Game6AirHockeyPlayerMovement;
class Rigidbody2D;

// Plays the child's side for --autoplay through the pointer a finger uses: it presses on the
// paddle and drags it, going for the puck in the child's half and guarding the goal while the
// puck is away. Its finger speed and how late it sees the puck are drawn once from the run's
// seed, so that some runs win and some lose.
class Game6AirHockeyAutoplay final : public Behaviour {
public:
    static constexpr float kMinFingerSpeed = 3.5F;
    static constexpr float kMaxFingerSpeed = 11.0F;
    static constexpr float kMinReactionSeconds = 0.04F;
    static constexpr float kMaxReactionSeconds = 0.3F;

    // Set by the match controller when it adds this player.
    Game6AirHockeyPlayerMovement* paddle = nullptr;
    Rigidbody2D* puck = nullptr;
    float centreLineY = 0.0F;
    float homeY = 0.0F;
    // World units per second the finger moves at most.
    float fingerSpeed = kMinFingerSpeed;
    float reactionSeconds = kMinReactionSeconds;

    void OnStart() override;
    void Update() override;

private:
    struct Sighting {
        double time;
        Vector2 position;
    };
    // Where the puck was reactionSeconds ago.
    Vector2 SeenPuck();
    Vector2 Target(Vector2 seen) const;
    void Send(bool press, Vector2 world);

    std::deque<Sighting> sightings;
    bool pressed = false;
    Vector2 finger;
};
