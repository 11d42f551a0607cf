#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

class Text;

// A stand-alone score display of two plain counts. The match keeps its own score on
// Game6AirHockeyGameplay; this display is for tables shown outside a match.
class Game6AirHockeyScore final : public Behaviour {
public:
    enum class Score : std::int32_t { AiScore = 0, PlayerScore = 1 };

    Text* AiScoreTxt = nullptr;
    Text* PlayerScoreTxt = nullptr;
    std::int32_t aiScore = 0;
    std::int32_t playerScore = 0;

    // One more for that side, written into its label as a plain number.
    void Increment(Score whichScore);
};
