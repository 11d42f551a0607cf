/*
 * Turns an end card's layout into the child numbers of its headline and buttons, and fills in one
 * set of frame settings per minigame. MinigameFrame finds those children by number alone, so the
 * numbers must match the order in which MinigamePanels::BuildEndPanel adds them.
 */
#include "game/minigames/frame/MinigameFrameSettings.h"

int MinigameFrameSettings::HeadlineIndex() const {
    return endCardLayout == eEndCardLayout::FACE_AND_HEADLINE ? 4 : 3;
}

// A second line or a face takes one more place before the buttons, so exit moves from 4 to 5 and
// replay, counted from it, from 5 to 6.
int MinigameFrameSettings::ExitButtonIndex() const {
    return endCardLayout == eEndCardLayout::HEADLINE ? 4 : 5;
}

MinigameFrameSettings MinigameFrameSettings::Racing() {
    return {"Game1RacingScene",
            "completed_panel_game1racing_button_clicked",
            eEndCardLayout::HEADLINE_AND_SECOND_LINE,
            false,
            false,
            eProgressBarRule::FILL_PARENT_AT_ONCE};
}

MinigameFrameSettings MinigameFrameSettings::Magician() {
    return {"Game2MagicianScene",
            "completed_panel_game2magician_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            false,
            eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME};
}

MinigameFrameSettings MinigameFrameSettings::Planets() {
    return {"Game3PlanetsScene",
            "completed_panel_game3planets_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            false,
            eProgressBarRule::FILL_PARENT_NEXT_FRAME};
}

// The values go in by position, and swapping the two neighbouring booleans would still compile;
// the second one makes the star parameters boolean.
MinigameFrameSettings MinigameFrameSettings::Jump() {
    return {"Game4JumpScene",
            "completed_panel_game4jump_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            true,
            eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME};
}

// With no last value given, the progress bar rule stays NONE.
MinigameFrameSettings MinigameFrameSettings::TicTacToe() {
    return {"Game5TicTacToeScene", "completed_panel_game5tictactoe_button_clicked",
            eEndCardLayout::FACE_AND_HEADLINE, false, false};
}

MinigameFrameSettings MinigameFrameSettings::AirHockey() {
    return {"Game6AirHockeyScene", "completed_panel_game6airhockey_button_clicked",
            eEndCardLayout::HEADLINE_AND_SECOND_LINE, true, false};
}
