#pragma once

#include <string>

// How the end panel's card is laid out below its three star slots (children 0 to 2).
enum class eEndCardLayout {
    // 3 headline, 4 exit, 5 replay (magician, planets, jump).
    HEADLINE,
    // 3 headline, 4 second line, 5 exit, 6 replay (racing, air hockey).
    HEADLINE_AND_SECOND_LINE,
    // 3 face picture, 4 headline, 5 exit, 6 replay (tic-tac-toe).
    FACE_AND_HEADLINE
};

// How the frame measures the progress bar's full width when the minigame starts.
enum class eProgressBarRule {
    NONE,
    // The full width of the fill's parent, at once (racing).
    FILL_PARENT_AT_ONCE,
    // The same one frame later, once the layout has its final size (planets).
    FILL_PARENT_NEXT_FRAME,
    // Four fifths of the width of the bar's parent, one frame later (magician, jump).
    FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME
};

// What differs between the six minigames in the frame around them.
struct MinigameFrameSettings final {
    // Replay reloads this scene.
    std::string sceneName;
    // The analytics key the replay button sends with the value "replay_button".
    std::string replayEventKey;
    eEndCardLayout endCardLayout = eEndCardLayout::HEADLINE;
    // Air hockey has a banner view of its own.
    bool airHockeyBanner = false;
    // The jump card's star parameters are booleans; every other card's are triggers.
    bool booleanStarParameters = false;
    eProgressBarRule progressBarRule = eProgressBarRule::NONE;

    // With HEADLINE_AND_SECOND_LINE, the card's line under the headline.
    static constexpr int kSecondLineIndex = 4;

    int HeadlineIndex() const;
    int ExitButtonIndex() const;
    int ReplayButtonIndex() const { return ExitButtonIndex() + 1; }

    static MinigameFrameSettings Racing();
    static MinigameFrameSettings Magician();
    static MinigameFrameSettings Planets();
    static MinigameFrameSettings Jump();
    static MinigameFrameSettings TicTacToe();
    static MinigameFrameSettings AirHockey();
};
