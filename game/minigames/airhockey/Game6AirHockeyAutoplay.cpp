/*
 * Imitates a finger by sending pointer 0 events, so the paddle is driven through the game's input.
 * Each update, SeenPuck supplies a delayed puck position, Target turns it into an aim, and the
 * finger moves there at a limited speed. The `pressed` flag is shared with Send and keeps the
 * order press, moves, lift.
 */
#include "game/minigames/airhockey/Game6AirHockeyAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"

#include <cmath>

namespace {
// Behind the puck by this much before striking it towards the computer's goal.
constexpr float kBehindPuck = 0.9F;
// The paddle must be more than this far below the puck before it drives upwards through it.
constexpr float kStrikeReach = 0.25F;
constexpr float kGuardShare = 0.5F;
}  // namespace

void Game6AirHockeyAutoplay::OnStart() {
    fingerSpeed = Random::Range(kMinFingerSpeed, kMaxFingerSpeed);
    reactionSeconds = Random::Range(kMinReactionSeconds, kMaxReactionSeconds);
}

// Keeps the newest sighting that is at least reactionSeconds old, or the oldest one while none is.
// At time 5.0 with a delay of 0.2, sightings from 4.75, 4.79 and 4.85 are cut down to the last
// two, and 4.79 is returned.
Vector2 Game6AirHockeyAutoplay::SeenPuck() {
    const double now = Time::Now();
    sightings.push_back({now, puck->position()});
    while (sightings.size() > 1 && sightings[1].time <= now - reactionSeconds) sightings.pop_front();
    return sightings.front().position;
}

Vector2 Game6AirHockeyAutoplay::Target(Vector2 seen) const {
    // Guarding follows half the puck's sideways position: a puck at x 2 puts the finger at x 1 on
    // the home line.
    const Vector2 home{seen.x * kGuardShare, homeY};
    if (seen.y >= centreLineY) return home;
    const Vector2 at = paddle->transform().position().XY();
    // Below the puck: drive through it. Beside or above it: get round behind it first.
    if (at.y < seen.y - kStrikeReach) return seen;
    // Going round on the paddle's own side avoids crossing the puck. With the puck at (1, -2) and
    // the paddle at x 0, the aim is (0.1, -2.9).
    const float side = at.x < seen.x ? -1.0F : 1.0F;
    return {seen.x + side * kBehindPuck, seen.y - kBehindPuck};
}

void Game6AirHockeyAutoplay::Update() {
    if (paddle == nullptr || puck == nullptr) return;
    // The match is over, or paused: the finger is lifted, as a child's would be.
    if (!paddle->IsEnabled() || Time::TimeScale() == 0.0F) {
        if (pressed) Send(false, finger);
        pressed = false;
        return;
    }
    const Vector2 at = paddle->transform().position().XY();
    if (!pressed) {
        finger = at;
        // Must precede setting `pressed`, because Send reads the old value to choose a press
        // instead of a move.
        Send(true, finger);
        pressed = true;
        return;
    }
    // Before the serve the finger just rests on the paddle, and no sightings are collected.
    if (!puck->gameObject().activeInHierarchy()) return;
    const Vector2 target = Target(SeenPuck());
    finger = Vector2::MoveTowards(finger, target, fingerSpeed * Time::DeltaTime());
    Send(true, finger);
}

void Game6AirHockeyAutoplay::Send(bool press, Vector2 world) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0F});
    // Flips y, since the camera counts it from the bottom and the pointer from the top: 300 on a
    // screen 1000 high becomes 700.
    const Vector2 window{screen.x, static_cast<float>(Screen::Height()) - screen.y};
    if (!press) {
        Input::PointerUp(0, window);
    } else if (!pressed) {
        Input::PointerDown(0, window);
    } else {
        Input::PointerMove(0, window);
    }
}
