#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

// One enemy running up its lane more slowly than the racer. One that may move sideways
// changes lane once, one to two seconds after it appears: from a side lane to the middle,
// from the middle to a side. It is removed two seconds after it leaves every camera's view,
// unless it comes back into view before that.
class Game1RacingEnemyController final : public Behaviour {
public:
    static constexpr std::string_view kLeftLane = "LeftLane";
    static constexpr std::string_view kMiddleLane = "MiddleLane";
    static constexpr std::string_view kRightLane = "RightLane";
    static constexpr float kMiddleLaneX = 0.0F;
    static constexpr float kSideLaneX = 1.85F;
    static constexpr float kLaneChangeSeconds = 1.0F;
    static constexpr float kLaneChangeMinDelay = 1.0F;
    static constexpr float kLaneChangeMaxDelay = 2.0F;
    static constexpr float kRemovalDelaySeconds = 2.0F;
    // The coyote's templates carry this in their object name; every other enemy is a dragon.
    static constexpr std::string_view kCoyoteName = "Enemy1";

    float speed = 2.0F;
    bool canMoveSideways = false;
    // The name of the lane it was created in; not changed by the lane change.
    std::string currentLane;
    RoutineHandle destroyRoutine;

    // The world x the lane change is heading for, once it has begun; the racer's autoplay
    // reads it to see where the enemy will be.
    bool IsChangingLane() const { return laneChangeStarted; }
    float TargetX() const { return targetX; }

    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override;
    void OnBecameInvisible() override;
    void OnBecameVisible() override;

    Routine DestroyRoutine();

private:
    Routine ChangeLane();

    bool laneChangeStarted = false;
    float targetX = 0.0F;
};
