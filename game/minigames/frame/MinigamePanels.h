#pragma once

#include "game/minigames/frame/MinigameFrameSettings.h"

class Button;
class GameObject;

// Builds the frame's panels and heads-up display in the layout MinigameFrame relies on, so
// that every minigame scene shows the same end panel, pause panel and pause button.
class MinigamePanels final {
public:
    // Star card timings: the nth star lands at kFirstStarSeconds + n x kStarSpacingSeconds
    // after the panel opens, in time with the frame's star routines.
    static constexpr float kFirstStarSeconds = 2.33F;
    static constexpr float kStarSpacingSeconds = 0.3F;
    // The end and pause panels' card, under their cover.
    static constexpr int kCardChild = 0;
    // A heart of the heads-up display shows it is full through its first child.
    static constexpr int kHeartFullChild = 0;

    // The end panel, inactive: a dim cover that takes every tap, and its card with
    // the star animator and the children the settings' layout names. Exit is "endPanelExit",
    // replay "endPanelReplay".
    static GameObject& BuildEndPanel(GameObject& canvas, const MinigameFrameSettings& settings);
    // The pause panel, inactive: a dim cover, its card with a title, "pausePanelExit" and
    // "pausePanelResume".
    static GameObject& BuildPausePanel(GameObject& canvas);
    // The heads-up display tagged "TopHUD": its first child is the spacer the banner sizes;
    // returns the bar under the spacer, a full-width strip 220 units tall, for the game's
    // pieces.
    static GameObject& BuildTopHud(GameObject& canvas);
    // "PauseButton" at the right end of the bar.
    static Button& AddPauseButton(GameObject& hudBar);
};
