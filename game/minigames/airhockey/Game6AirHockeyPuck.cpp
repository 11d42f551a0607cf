#include "game/minigames/airhockey/Game6AirHockeyPuck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ClassWide<bool> Game6AirHockeyPuck::WasGoal = false;
ClassWide<bool> Game6AirHockeyPuck::IsHit = false;

namespace {
constexpr float kTwoPi = 6.2831855F;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0F;
constexpr float kRadiansToDegrees = 180.0F / std::numbers::pi_v<float>;
// A puck whose centre is past the middle of a wall is through it: contacts push it out on the
// far side.
constexpr float kOffTableMargin = AirHockeyTable::kWallThickness * 0.5F;
// A spot this close to the rim is edge-on and hidden.
constexpr float kSpotHiddenFacing = 0.08F;

ParticleSystem* ParticlesOfChild(GameObject& object, int index) {
    return index < object.childCount() ? object.GetChild(index).GetComponent<ParticleSystem>() : nullptr;
}

Quaternion AngleAxis(float degrees, Vector3 unitAxis) {
    const float half = degrees * kDegreesToRadians * 0.5F;
    const float s = std::sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

}  // namespace

void Game6AirHockeyPuck::OnStart() {
    GameObject& object = gameObject();
    rb = object.GetComponent<Rigidbody2D>();
    trail = object.GetComponent<TrailRenderer>();
    particlesGoal = ParticlesOfChild(object, 1);
    particlesAppear = ParticlesOfChild(object, 2);
    c = ballRadius * kTwoPi;
    WasGoal = false;
    IsHit = false;
    stillSeconds = 0.0F;
    if (particlesAppear != nullptr) particlesAppear->Play();
    PlaceSpots();
}

void Game6AirHockeyPuck::FixedUpdate() {
    if (rb == nullptr) return;
    rb->SetVelocity(Physics2D::ClampSpeed(rb->velocity(), MaxSpeed));
    if (WasGoal || !IsHit) return;
    // A puck squeezed through a wall, or stuck in the computer's half where its paddle cannot
    // free it, would never score. One resting in the child's half waits for the child, however
    // long that takes: serving it again there would only make it vanish under the finger.
    const Vector2 position = rb->position();
    const bool inChildsHalf = position.y < centreLineY;
    const bool still = !inChildsHalf && rb->velocity().Length() < kStillSpeed;
    stillSeconds = still ? stillSeconds + Time::FixedDeltaTime() : 0.0F;
    if (still) Time::ExpectChangeIn(kStillSeconds - stillSeconds);
    if (IsOffTable(position) || stillSeconds >= kStillSeconds) TakeOutOfPlay(inChildsHalf);
}

bool Game6AirHockeyPuck::IsOffTable(Vector2 position) const {
    return AirHockeyTable::DistanceOutside(tableOutline, position) > kOffTableMargin;
}

void Game6AirHockeyPuck::Update() {
    if (is3D) Roll(Time::DeltaTime());
}

void Game6AirHockeyPuck::Roll(float dt) {
    if (rb == nullptr || sphere3D == nullptr) return;
    const Vector2 v = rb->velocity();
    const float speed = v.Length();
    // A still puck has no rolling axis; (v.y, -v.x, 0) would be zero and normalise to nothing.
    if (speed >= kMinRollSpeed && c > 0.0F) {
        axis = Vector3(v.y, -v.x, 0.0F);
        angle = speed * 360.0F / c;
        const Vector3 unit = axis * (1.0F / axis.Length());
        sphere3D->SetRotation(AngleAxis(angle * dt, unit) * sphere3D->rotation());
    }
    PlaceSpots();
}

GameObject* Game6AirHockeyPuck::Ball() const {
    return gameObject().childCount() > Game6AirHockeyScene::kPuckBallChild
               ? &gameObject().GetChild(Game6AirHockeyScene::kPuckBallChild)
               : nullptr;
}

void Game6AirHockeyPuck::PlaceSpots() {
    if (sphere3D == nullptr) return;
    // The ball's shading keeps its light from the top left however the puck spins.
    if (GameObject* ball = Ball()) ball->transform().SetRotation({});
    const Quaternion turn = sphere3D->rotation();
    const Vector3 centre = transform().position();
    const std::size_t count = std::min(ballSpots.size(), ballSpotDirections.size());
    for (std::size_t i = 0; i < count; ++i) {
        Transform* spot = ballSpots[i];
        if (spot == nullptr) continue;
        const Vector3 facing = turn * ballSpotDirections[i];
        // The camera looks along +z: the near half of the ball has negative z.
        const bool shows = facing.z < -kSpotHiddenFacing;
        if (spot->gameObject().activeSelf() != shows) spot->gameObject().SetActive(shows);
        if (!shows) continue;
        spot->SetPosition(
            {centre.x + facing.x * ballSpotReach, centre.y + facing.y * ballSpotReach, centre.z});
        spot->SetRotation(Quaternion::AngleZ(std::atan2(facing.y, facing.x) * kRadiansToDegrees));
        spot->SetLocalScale({-facing.z, 1.0F, 1.0F});
    }
}

void Game6AirHockeyPuck::OnCollisionEnter(const Collision2D& collision) {
    if (!IsHit) IsHit = true;
    const std::string& other = collision.gameObject().name();
    if (other == kPlayerName || other == kEnemyName || rb == nullptr) return;
    const float intensity = std::clamp(rb->velocity().Length() / 10.0F, 0.1F, 2.0F);
    Game6AirHockeyAudioManager::Get().PlayPuckCollision(intensity);
}

void Game6AirHockeyPuck::OnTriggerEnter(Collider2D& other) {
    if (WasGoal) return;
    // Only the two goal areas count: any other trigger must not stop the puck.
    const std::string& name = other.gameObject().name();
    const bool childScored = name == kGoalPostEnemy;
    if (!childScored && name != kGoalPostPlayer) return;
    WasGoal = true;
    if (rb != nullptr) {
        rb->SetVelocity({});
        rb->SetSimulated(false);
    }
    if (trail != nullptr) trail->SetEnabled(false);
    if (particlesGoal != nullptr) particlesGoal->Play();
    if (childScored) {
        Game6AirHockeyAudioManager::Get().PlayGoalPlayer();
    } else {
        Game6AirHockeyAudioManager::Get().PlayGoalEnemy();
    }
    resetRoutine = StartRoutine(ResetPuck(!childScored));
    if (gameplayManager != nullptr) gameplayManager->UpdateScore(name);
}

void Game6AirHockeyPuck::TakeOutOfPlay(bool towardsChild) {
    WasGoal = true;
    stillSeconds = 0.0F;
    if (rb != nullptr) {
        rb->SetVelocity({});
        rb->SetSimulated(false);
    }
    if (trail != nullptr) trail->SetEnabled(false);
    resetRoutine = StartRoutine(ResetPuck(towardsChild));
}

Routine Game6AirHockeyPuck::ResetPuck(bool didAiScore) {
    GameObject* ball = Ball();
    if (is3D && ball != nullptr) ball->SetActive(false);
    co_await WaitSeconds(kResetWaitSeconds);
    if (is3D && ball != nullptr) ball->SetActive(true);
    if (rb != nullptr) {
        rb->SetVelocity({});
        // A served puck starts without the spin it had when it scored.
        rb->SetAngularVelocity(0.0F);
    }
    transform().SetPosition(didAiScore ? kServeAfterAiGoal : kServeAfterPlayerGoal);
    transform().SetRotation({});
    if (particlesAppear != nullptr) particlesAppear->Play();
    PlaceSpots();
    co_await WaitSeconds(kBackInPlaySeconds);
    if (rb != nullptr) rb->SetSimulated(true);
    WasGoal = false;
    stillSeconds = 0.0F;
    if (trail != nullptr) {
        // No streak from the goal to the serve point.
        trail->Clear();
        trail->SetEnabled(true);
    }
}

void Game6AirHockeyPuck::MatchFinished() {
    if (RoutineScheduler::IsRunning(resetRoutine)) StopRoutine(resetRoutine);
    WasGoal = false;
    IsHit = false;
}
