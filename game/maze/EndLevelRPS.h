#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

class GameObject;

// The panels of the duel scene: the level-complete panel shown once the story is over, and
// the pause panel that the back key toggles.
class EndLevelRPS final : public Behaviour {
public:
    // The level-complete panel, with its LevelEnd.
    GameObject* completedScreen = nullptr;
    // The pause panel, with its PausePanel.
    GameObject* pausedScreen = nullptr;

    // The back key: to the level select from the complete panel, else pause or unpause.
    void Update() override;
    void TogglePausedScreen();
    // Freezes game time and shows the level-complete panel, which rates and stores the level.
    void LevelWon();
    void LoadScene(std::string_view sceneName);
    void LoadScene(int sceneNo);
};
