/*
 * Holds what differs between the minigames as one settings value per game, which the frame reads
 * to find its scene, its end card children and its way of measuring the progress bar. The two
 * index methods turn the card layout into child positions, so they must agree with the card in the
 * scene.
 */
#include "game/minigames/frame/MinigameFrameSettings.h"

#include "game/scenenames/MinigameSceneNames.h"

// The headline is child 3, or 4 on a card with a face.
int MinigameFrameSettings::HeadlineIndex() const {
    return endCardLayout == eEndCardLayout::FACE_AND_HEADLINE ? 4 : 3;
}

int MinigameFrameSettings::ExitButtonIndex() const {
    // Only the plain headline card has its exit at 4; the other layouts have it at 5.
    return endCardLayout == eEndCardLayout::HEADLINE ? 4 : 5;
}

MinigameFrameSettings MinigameFrameSettings::Racing() {
    // Values are matched by position, and the two flags are neighbours, so swapping them would
    // still compile.
    return {std::string(MinigameSceneNames::kRacing),
            "completed_panel_game1racing_button_clicked",
            eEndCardLayout::HEADLINE_AND_SECOND_LINE,
            false,
            false,
            eProgressBarRule::FILL_PARENT_AT_ONCE};
}

MinigameFrameSettings MinigameFrameSettings::Magician() {
    return {std::string(MinigameSceneNames::kMagician),
            "completed_panel_game2magician_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            false,
            eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME};
}

MinigameFrameSettings MinigameFrameSettings::Planets() {
    return {std::string(MinigameSceneNames::kPlanets),
            "completed_panel_game3planets_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            false,
            eProgressBarRule::FILL_PARENT_NEXT_FRAME};
}

MinigameFrameSettings MinigameFrameSettings::Jump() {
    return {std::string(MinigameSceneNames::kJump),
            "completed_panel_game4jump_button_clicked",
            eEndCardLayout::HEADLINE,
            false,
            true,
            eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME};
}

MinigameFrameSettings MinigameFrameSettings::TicTacToe() {
    // No progress bar rule is given, so the type's own default applies.
    return {std::string(MinigameSceneNames::kTicTacToe), "completed_panel_game5tictactoe_button_clicked",
            eEndCardLayout::FACE_AND_HEADLINE, false, false};
}

MinigameFrameSettings MinigameFrameSettings::AirHockey() {
    return {std::string(MinigameSceneNames::kAirHockey), "completed_panel_game6airhockey_button_clicked",
            eEndCardLayout::HEADLINE_AND_SECOND_LINE, true, false};
}
