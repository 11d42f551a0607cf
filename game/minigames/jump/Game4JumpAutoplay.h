#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

class Game4JumpGameplayController;

// Climbs by itself for --autoplay, tapping the hop buttons as a child would: it casts the
// landing ray one block ahead and takes the short hop where a block is, the long one
// otherwise. With a small chance drawn once per run from the run's seed it picks the other
// button, so that some climbs lose lives and some run out of them.
class Game4JumpAutoplay final : public Behaviour {
public:
    static constexpr float kMostWrongChance = 0.06F;
    // Scaled seconds the pig stands before each hop, so that a watcher can follow.
    static constexpr float kThinkSeconds = 0.25F;

    Game4JumpGameplayController* controller = nullptr;
    // The chance of the wrong button, drawn when the climb starts.
    float wrongChance = 0.0F;

    void OnStart() override;

    // Whether a short hop from where the pig stands would land on a block.
    bool ShortHopLands() const;

private:
    Routine Climb();
    Routine Tap(std::string_view buttonName);
};
