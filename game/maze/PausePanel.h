#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Button;
class GameplayManager;
class Image;

// The pause panel of the maze scenes: names the level on the theme's banner and offers
// continue and the way back to the level select. In the duel scene there is no
// GameplayManager; continue then unpauses by itself.
class PausePanel final : public Behaviour {
public:
    // Banner picture per theme: 0 "Classic", 1 "Enemies", 2 "Traps".
    std::array<std::string, 3> bannerSprites;
    Image* banner = nullptr;
    Button* buttonContinue = nullptr;
    Button* buttonMenu = nullptr;
    GameplayManager* gameplayManager = nullptr;
    std::int32_t levelIndex = 1;
    std::string themeName;

    // Set-up when the panel is first shown.
    void OnStart() override;
    void LoadScene(std::string_view sceneName);
    void OnMenuClicked();
    void OnContinueClicked();
};
