#pragma once

#include "engine/core/Behaviour.h"

#include <string>

// The minigames page: hides the banner a minigame may have left up, brings the menu music
// back, and leads back to the main menu by its back button and the back key.
class MinigamesPageManager final : public Behaviour {
public:
    void OnStart() override;
    void Update() override;

    // For page buttons wired in the scene: opens the minigame scene `name`.
    void LoadMinigame(const std::string& name);
    // The page's back button and the back key.
    void BackToMenu();
};
