#pragma once

#include <optional>

#include "game/maze/SwipeRoute.h"

// Looks ahead at the hazards of the scene for the autoplay: the enemies' travel to their next
// stop and everywhere they could wander after their thought there, and the projectiles'
// flights to come.
namespace HazardForecast {
// Whether an enemy or a projectile could touch the pig if it swiped now from `from` towards
// `direction`, while it travels or during its pause at the stop.
bool Threatens(const SwipeRoute& route, GridCell from, WallPosition direction);
// Whether one could touch the pig standing on `cell` within the next second.
bool ThreatensStanding(const SwipeRoute& route, GridCell cell);
// The swipe to make now: `wanted` when it is safe; else, when staying is not safe either,
// another safe way out; else nothing, and the pig waits.
std::optional<WallPosition> ChooseSwipe(const SwipeRoute& route, GridCell from, WallPosition wanted);
}  // namespace HazardForecast
