/*
 * Builds a rectangle from four marker children, taking just the y of the first two and the x of
 * the last two, so a marker's other coordinate has no effect.
 */
#include "game/minigames/airhockey/Boundary.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/minigames/airhockey/AirHockeyTable.h"

Boundary Boundary::FromHolder(const Transform* holder) {
    // The right marker has the highest index of the four, so this one test covers every lookup
    // below.
    if (holder == nullptr || holder->childCount() <= AirHockeyTable::kAreaRightChild) {
        Log::Error("Boundary holder needs four markers");
        return {};
    }
    return {holder->GetChild(AirHockeyTable::kAreaTopChild).position().y,
            holder->GetChild(AirHockeyTable::kAreaBottomChild).position().y,
            holder->GetChild(AirHockeyTable::kAreaLeftChild).position().x,
            holder->GetChild(AirHockeyTable::kAreaRightChild).position().x};
}
