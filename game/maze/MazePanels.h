#pragma once

class GameObject;

// The two panels that "Gameplay" and the duel scene share, in reference units of the
// 1080 × 1920 canvas.
class MazePanels final {
public:
    // The level-complete panel with its LevelEnd, hidden unless shown is true.
    static GameObject& BuildCompletedScreen(GameObject& canvas, bool shown);
    // The pause panel: a dimmed cover holding the board with its PausePanel; hidden.
    static GameObject& BuildPausedScreen(GameObject& canvas);
};
