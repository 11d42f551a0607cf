#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

class Game6AirHockeyGameplay;
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
class Transform;

// The puck: its speed limit, the wall clack, the goals through the two goal areas, the
// re-serve after a goal, and the rolling look of the ball drawn inside it. Its children: 0 the
// ball (hidden while a goal is re-served), 1 the goal burst, 2 the appear burst.
class Game6AirHockeyPuck final : public Behaviour {
public:
    static constexpr std::string_view kGoalPostEnemy = "GoalPostEnemy";
    static constexpr std::string_view kGoalPostPlayer = "GoalPostPlayer";
    static constexpr std::string_view kPlayerName = "Player";
    static constexpr std::string_view kEnemyName = "Enemy";
    static constexpr float kResetWaitSeconds = 2.0F;
    static constexpr float kBackInPlaySeconds = 0.15F;
    static constexpr Vector3 kServeAfterAiGoal{0.0F, -1.32F, 0.0F};
    static constexpr Vector3 kServeAfterPlayerGoal{0.0F, 0.3F, 0.0F};
    // A puck slower than this for kStillSeconds in the computer's half is stuck out of play
    // and served again.
    static constexpr float kStillSpeed = 0.3F;
    static constexpr float kStillSeconds = 3.0F;
    // Below this speed the ball does not turn: a still puck has no rolling axis.
    static constexpr float kMinRollSpeed = 0.05F;

    // True from a goal until the puck is back in play.
    static ClassWide<bool> WasGoal;
    // True once the puck has touched anything solid in this match.
    static ClassWide<bool> IsHit;

    Game6AirHockeyGameplay* gameplayManager = nullptr;
    float MaxSpeed = 22.0F;
    RoutineHandle resetRoutine;
    Rigidbody2D* rb = nullptr;
    TrailRenderer* trail = nullptr;
    ParticleSystem* particlesGoal = nullptr;
    ParticleSystem* particlesAppear = nullptr;
    // Turned as the ball rolls; nothing draws it, the spots below show its turn.
    Transform* sphere3D = nullptr;
    float ballRadius = 1.0F;
    bool is3D = false;
    float c = 0.0F;
    Vector3 axis;
    float angle = 0.0F;

    // Marks painted on the ball: each shows where its direction on the turned ball faces the
    // camera, squashed towards the rim, and hides on the far side.
    std::vector<Transform*> ballSpots;
    std::vector<Vector3> ballSpotDirections;
    // Distance of a spot from the centre when it faces the camera straight on.
    float ballSpotReach = 0.2F;

    // The inner faces of the table's walls, goal pockets included: a puck beyond them has left
    // the table. Empty until the match controller has chosen the table.
    std::vector<Vector2> tableOutline;
    // Below it lies the child's half.
    float centreLineY = 0.0F;
    // How long the puck has been nearly still in the computer's half.
    float stillSeconds = 0.0F;

    void OnStart() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;

    // The match is over (or being left): no re-serve, both flags cleared.
    void MatchFinished();
    // The re-serve after a goal; didAiScore puts the puck on the child's side.
    Routine ResetPuck(bool didAiScore);

private:
    // The rolling ball drawn on the puck, or null.
    GameObject* Ball() const;
    // Takes the puck out of play and starts the re-serve, towards the child's side or not.
    void TakeOutOfPlay(bool towardsChild);
    bool IsOffTable(Vector2 position) const;
    void Roll(float dt);
    void PlaceSpots();
};
