#pragma once

#include "game/mazerules/SwipeRoute.h"

#include <optional>

// Looks ahead at the hazards of the scene for the autoplay: the enemies' travel to their next
// stop and everywhere they could wander after their thought there, and the projectiles'
// flights to come.
namespace HazardForecast {
// The swipe to make now from `from`: `wanted` when no enemy or projectile could touch the pig
// on its way or during its pause at the stop; else, when one could reach it where it stands,
// another safe way out; else nothing, and the pig waits. `waited` is how long the pig has
// waited here, in seconds.
std::optional<WallPosition> ChooseSwipe(const SwipeRoute& route, GridCell goal, GridCell from,
                                        WallPosition wanted, double waited);
}  // namespace HazardForecast
