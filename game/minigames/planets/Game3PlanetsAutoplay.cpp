/*
 * Plays by feeding taps into the input system. Whenever jumping becomes possible, Decide draws how
 * this try will go; Update then waits for the ray to meet another planet, or for an early tap to
 * fall due, and presses. The release follows on the next update.
 */
#include "game/minigames/planets/Game3PlanetsAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/platform/Screen.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/minigames/planets/Game3PlanetsPlayer.h"

namespace {
// How far ahead the piggy looks for the next planet.
constexpr float kSightDistance = 20.0F;
constexpr float kEarlyTapMinSeconds = 0.2F;
constexpr float kEarlyTapMaxSeconds = 2.0F;
// A tap in the lower middle of the screen, clear of the heads-up display.
constexpr Vector2 kTapPoint{0.5F, 0.7F};
}  // namespace

void Game3PlanetsAutoplay::OnCreate() {
    player = gameObject().GetComponent<Game3PlanetsPlayer>();
    earlyTapChance = Random::Range(0.0F, kMostEarlyTaps);
    lingerChance = Random::Range(0.0F, kMostLingering);
}

void Game3PlanetsAutoplay::Update() {
    const Vector2 point{kTapPoint.x * static_cast<float>(Screen::Width()),
                        kTapPoint.y * static_cast<float>(Screen::Height())};
    // Comes before the checks for player and pause, so a press is released even if the game was
    // paused in between.
    if (pressed) {
        Input::PointerUp(0, point);
        pressed = false;
        return;
    }
    if (player == nullptr || player->paused) return;
    const bool mayJump = player->canJump;
    // Each time the piggy may jump again (a landing or a return after a fall) is a new try.
    if (mayJump && !couldJump) Decide();
    couldJump = mayJump;
    // A lingering try never taps; it ends when canJump has gone false and come back.
    if (!mayJump || linger) return;
    waited += Time::DeltaTime();
    if (AimsAtNextPlanet(*player) || (tapEarly && waited >= earlyAfter)) Tap();
}

// The early moment is drawn even when it will not be used. Lingering needs an active enemy on the
// current planet, as there is no countdown elsewhere.
void Game3PlanetsAutoplay::Decide() {
    waited = 0.0F;
    tapEarly = Random::Value() < earlyTapChance;
    earlyAfter = Random::Range(kEarlyTapMinSeconds, kEarlyTapMaxSeconds);
    const bool caged = player->currentPlanet != nullptr && player->currentPlanet->IsEnemyActive();
    linger = caged && Random::Value() < lingerChance;
}

bool Game3PlanetsAutoplay::AimsAtNextPlanet(const Game3PlanetsPlayer& piggy) {
    const Transform& at = piggy.transform();
    const RaycastHit2D hit =
        Physics2D::Raycast(at.position().XY(), at.up().XY(), kSightDistance, Game3PlanetsPlanet::kLayerMask);
    if (!hit) return false;
    const auto* seen = hit.collider->gameObject().GetComponent<Game3PlanetsPlanet>();
    // The ray may hit the planet the piggy stands on, which does not count as a target.
    return seen != nullptr && seen != piggy.currentPlanet;
}

void Game3PlanetsAutoplay::Tap() {
    Input::PointerDown(0, {kTapPoint.x * static_cast<float>(Screen::Width()),
                           kTapPoint.y * static_cast<float>(Screen::Height())});
    pressed = true;
}
