#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Button;
class GameObject;
class Image;

// The level-complete panel: rates the level with one to three stars against its best swipe
// count, stores the stars and the completion, plays the star fanfare in real time (game time
// is frozen under the panel) and offers the menu, replay and next-level buttons.
class LevelEnd final : public Behaviour {
public:
    static constexpr int kLastLevel = 30;

    // Banner picture per theme: 0 "Classic", 1 "Enemies", 2 "Traps".
    std::array<std::string, 3> bannerSprites;
    GameObject* starLeft = nullptr;
    GameObject* starMiddle = nullptr;
    GameObject* starRight = nullptr;
    Image* banner = nullptr;
    Button* buttonReplay = nullptr;
    Button* buttonNextLevel = nullptr;
    Button* buttonMenu = nullptr;
    // The text of the resource "moves".
    std::string movesTextAsset;
    std::int32_t levelIndex = 1;
    std::int32_t threeStarsMoves = 0;
    std::int32_t twoStarsMoves = 0;
    std::int32_t bestMovesCurrentLevel = 0;
    std::string themeName;
    std::vector<std::string> movesStrings;
    std::vector<std::string> levelMovesTheme;

    // Set-up when the panel is first shown.
    void OnStart() override;

    Routine OneStar();
    Routine TwoStar();
    Routine ThreeStar();
    void LoadScene(std::string_view sceneName);
    void ReloadScene();
    void OnMenuClicked();
    void OnReplayClicked();
    void OnNextLevelClicked();
    void OnLastLevelClicked();

    // The section of "moves" for a theme: 1 "Enemies", 2 "Traps", 0 any other.
    static int ThemeSection(std::string_view theme);
    // Swipes above the best count that still earn three and two stars.
    static int ThreeStarMargin(std::string_view theme);
    static int TwoStarMargin(std::string_view theme);
    static int StarsFor(int moves, int threeStarsMoves, int twoStarsMoves);

private:
    void WireButtons();
    void ReadBestMoves(int section);
    Routine Fanfare(int stars);
};
