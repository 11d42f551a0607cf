#pragma once

#include "engine/core/Behaviour.h"
#include "game/services/PausableGame.h"

#include <string_view>

class GameObject;

// The panels of the duel scene: the level-complete panel shown once the story is over, and
// the pause panel that the back key toggles and a game pad's Start opens.
class EndLevelRPS final : public Behaviour, public PausableGame {
public:
    // The level-complete panel, with its LevelEnd.
    GameObject* completedScreen = nullptr;
    // The pause panel, with its PausePanel.
    GameObject* pausedScreen = nullptr;

    // The back key: to the level select from the complete panel, else pause or unpause; the
    // pause key only pauses.
    void Update() override;
    void TogglePausedScreen();
    bool PauseForPanel() override;
    void ResumeAfterPanel() override;
    // Freezes game time and shows the level-complete panel, which rates and stores the level.
    void LevelWon();
    void LoadScene(std::string_view sceneName);
    void LoadScene(int sceneNo);
};
