#pragma once

#include "game/scenenames/MinigameSceneNames.h"

#include <string_view>

// "Game5TicTacToeScene": the 5 x 5 board of squares "Square0" to "Square24" (square (x, y)
// is index 5x + y: x the column from the left, y the row from the top), the turn
// indicators, the rules panel and the minigame frame's heads-up display and panels.
class Game5TicTacToeScene final {
public:
    static constexpr std::string_view kName = MinigameSceneNames::kTicTacToe;

    static void Build();
};
