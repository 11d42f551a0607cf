/*
 * Steers the racer by itself: each Update measures the free room in the three lanes, picks the
 * best lane and presses or lifts the on-screen arrows through Input. Only noticed enemies reduce a
 * lane's room, and `noticed` remembers that decision for as long as the enemy exists. Steer
 * compares the wanted direction with `steering`, the arrow now held, so pointer events are sent
 * only when the direction changes.
 */
#include "game/minigames/racing/Game1RacingAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenLocator.h"
#include "game/minigames/racing/Game1RacingEnemyController.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/minigames/racing/Game1RacingScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {
constexpr float kSide = Game1RacingEnemyController::kSideLaneX;
// Left, middle, right; the indices of `room` in Update follow the same order.
constexpr std::array<float, 3> kLaneX = {-kSide, Game1RacingEnemyController::kMiddleLaneX, kSide};
}  // namespace

void Game1RacingAutoplay::OnCreate() {
    racer = gameObject().GetComponent<Game1RacingPlayerController>();
    noticeChance = Random::Range(kLeastNoticeChance, 1.0F);
}

// Positive when the enemy is further up the road than the racer, negative when it is behind.
float Game1RacingAutoplay::Ahead(const Game1RacingEnemyController& enemy) const {
    return enemy.transform().position().y - racer->transform().position().y;
}

bool Game1RacingAutoplay::IsNear(const Game1RacingEnemyController& enemy) const {
    const float ahead = Ahead(enemy);
    return ahead >= -kLookBehind && ahead <= kLookAhead;
}

// A lane is 1.85 from the next and the reach is 1.0, so an enemy between x 0.85 and 1.0 blocks
// both the middle and the right lane. One that is changing lane also blocks the lane it is heading
// for, before it gets there.
bool Game1RacingAutoplay::Blocks(const Game1RacingEnemyController& enemy, float laneX) const {
    if (!IsNear(enemy)) return false;
    const Vector3 position = enemy.transform().position();
    if (std::abs(position.x - laneX) < kLaneReach) return true;
    return enemy.IsChangingLane() && std::abs(enemy.TargetX() - laneX) < kLaneReach;
}

bool Game1RacingAutoplay::Notices(const Game1RacingEnemyController& enemy) {
    const auto [entry, added] = noticed.try_emplace(&enemy, false);
    // The draw happens only on the first call for an enemy; drawing again each frame would soon
    // notice every one.
    if (added) entry->second = Random::Value() < noticeChance;
    return entry->second;
}

void Game1RacingAutoplay::Update() {
    if (racer == nullptr) return;
    // Paused: the fingers are lifted, as a child's would be, and nothing under the panel is touched.
    if (!racer->gameStarted || racer->finishLineCrossed || Time::TimeScale() == 0.0F) {
        // Steering to the racer's own x asks for no direction, which lifts whichever arrow is
        // held.
        Steer(racer->transform().position().x);
        return;
    }
    const std::vector<Game1RacingEnemyController*> enemies =
        GameObject::FindObjectsOfType<Game1RacingEnemyController>();
    // Enemies that have gone take their entries with them, so that no address is reused.
    std::erase_if(noticed, [&enemies](const auto& entry) {
        // The map is keyed by address, so an entry left behind could give a new enemy an old
        // decision.
        return std::find(enemies.begin(), enemies.end(), entry.first) == enemies.end();
    });

    // A crash opens the eyes: whatever is close by now is noticed.
    if (racer->hit) {
        for (const Game1RacingEnemyController* enemy : enemies) {
            // This overrides an earlier draw that came out false.
            if (IsNear(*enemy)) noticed[enemy] = true;
        }
    }
    // How far ahead each lane is free, for the enemies that were noticed.
    std::array<float, 3> room{};
    // An open lane has 6.7 units, more than the 5.7 a noticed enemy at the far end of the
    // look-ahead leaves, so an open lane beats any blocked one.
    room.fill(kOpenRoad);
    for (const Game1RacingEnemyController* enemy : enemies) {
        for (std::size_t lane = 0; lane < kLaneX.size(); ++lane) {
            // Blocks comes first so that the draw is made only for an enemy in range. Room counts
            // from kLookBehind behind the racer: an enemy 2 units ahead leaves 3.2, one 1.2 behind
            // leaves 0.
            if (Blocks(*enemy, kLaneX[lane]) && Notices(*enemy))
                room[lane] = std::min(room[lane], Ahead(*enemy) + kLookBehind);
        }
    }
    // The lane with the most room wins, the nearest among equals; the way there crosses the
    // lanes in between, which need room enough to pass through.
    const float x = racer->transform().position().x;
    std::size_t wanted = 0;
    // Room is never below 0, so -1 lets the first lane become the choice to beat.
    float wantedRoom = -1.0F;
    for (std::size_t target = 0; target < kLaneX.size(); ++target) {
        float way = room[target];
        for (std::size_t lane = 0; lane < kLaneX.size(); ++lane) {
            const bool between = lane != target && kLaneX[lane] >= std::min(x, kLaneX[target]) &&
                                 kLaneX[lane] <= std::max(x, kLaneX[target]);
            // A lane in between limits the way only below 2.7 units of room, that is with an enemy
            // less than 1.5 ahead. Going from left to right past one that is 1 ahead in the middle
            // gives the right lane 2.2, however free it is.
            if (between && room[lane] < kRoomToCross) way = std::min(way, room[lane]);
        }
        const bool nearer = std::abs(kLaneX[target] - x) < std::abs(kLaneX[wanted] - x);
        if (way > wantedRoom || (way == wantedRoom && nearer)) {
            wanted = target;
            wantedRoom = way;
        }
    }
    Steer(kLaneX[wanted]);
}

void Game1RacingAutoplay::Steer(float targetX) {
    const float x = racer->transform().position().x;
    // Within 0.08 of the target neither arrow is held, which keeps the racer from swinging left
    // and right across the line.
    const int wanted = targetX > x + kOnLine ? 1 : (targetX < x - kOnLine ? -1 : 0);
    if (wanted == steering) return;
    // The old arrow is lifted before the other is pressed, because the racer goes left while both
    // are held.
    if (steering != 0) Hold(steering, false);
    if (wanted != 0) Hold(wanted, true);
    steering = wanted;
}

void Game1RacingAutoplay::Hold(int direction, bool down) {
    const bool left = direction < 0;
    const std::optional<Vector2> centre = ScreenLocator::Locate(left ? Game1RacingScene::kLeftArrowButton
                                                                     : Game1RacingScene::kRightArrowButton);
    if (!centre) return;
    const int finger = left ? kLeftFinger : kRightFinger;
    if (down) {
        Input::PointerDown(finger, *centre);
    } else {
        Input::PointerUp(finger, *centre);
    }
}
