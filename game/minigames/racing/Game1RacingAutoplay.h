#pragma once

#include "engine/core/Behaviour.h"

#include <map>

class Game1RacingEnemyController;
class Game1RacingPlayerController;

// Plays the race for --autoplay by holding the arrow buttons down as a child's fingers would,
// one finger each, through the input: it looks a few units ahead in each lane (where an enemy is heading,
// once it changes lane) and steers to the lane with the most room on the way there, keeping to its own while
// that is free. Like a child, it does not notice every enemy: each is seen with a chance drawn once per run
// from the run's seed, so some runs crash and earn fewer stars; after a crash it sees everything close by.
class Game1RacingAutoplay final : public Behaviour {
public:
    static constexpr float kLookAhead = 4.5F;
    static constexpr float kLookBehind = 1.2F;
    // Closer to a lane's middle than this counts as being in that lane.
    static constexpr float kLaneReach = 1.0F;
    static constexpr float kOnLine = 0.08F;
    static constexpr float kLeastNoticeChance = 0.5F;
    // The room in a lane with nothing noticed in it.
    static constexpr float kOpenRoad = kLookAhead + kLookBehind + 1.0F;
    // A lane on the way to another is crossed in about half a second.
    static constexpr float kRoomToCross = kLookBehind + 1.5F;

    // The fingers that hold the left and the right arrow.
    static constexpr int kLeftFinger = 0;
    static constexpr int kRightFinger = 1;

    // The chance of noticing an enemy, drawn on creation.
    float noticeChance = 1.0F;

    void OnCreate() override;
    void Update() override;

private:
    float Ahead(const Game1RacingEnemyController& enemy) const;
    bool IsNear(const Game1RacingEnemyController& enemy) const;
    bool Blocks(const Game1RacingEnemyController& enemy, float laneX) const;
    bool Notices(const Game1RacingEnemyController& enemy);
    void Steer(float targetX);
    // Puts a finger down on the arrow button for the direction (-1 left, 1 right), or lifts it.
    static void Hold(int direction, bool down);

    Game1RacingPlayerController* racer = nullptr;
    // Whether each enemy on the road was noticed, decided when it first came into the look-ahead.
    std::map<const Game1RacingEnemyController*, bool> noticed;
    // The arrow held down: -1 left, 1 right, 0 none.
    int steering = 0;
};
