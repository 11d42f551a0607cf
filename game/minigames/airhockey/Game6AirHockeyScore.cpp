/*
 * Raises one side's goal count and writes it into that side's label; without a label the count
 * still rises.
 */
#include "game/minigames/airhockey/Game6AirHockeyScore.h"

#include "engine/ui/Text.h"

#include <string>

void Game6AirHockeyScore::Increment(Score whichScore) {
    if (whichScore == Score::PlayerScore) {
        ++playerScore;
        if (PlayerScoreTxt != nullptr) PlayerScoreTxt->text = std::to_string(playerScore);
    } else {
        ++aiScore;
        if (AiScoreTxt != nullptr) AiScoreTxt->text = std::to_string(aiScore);
    }
}
