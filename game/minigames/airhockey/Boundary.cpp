#include "game/minigames/airhockey/Boundary.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
constexpr int kMarkerCount = 4;
}  // namespace

Boundary Boundary::FromHolder(const Transform* holder) {
    if (holder == nullptr || holder->childCount() < kMarkerCount) {
        Log::Error("Boundary holder needs four markers");
        return {};
    }
    return {holder->GetChild(0).position().y, holder->GetChild(1).position().y,
            holder->GetChild(2).position().x, holder->GetChild(3).position().x};
}
