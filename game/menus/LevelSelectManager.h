#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <string>
#include <string_view>

class Button;
class GameObject;
class RectTransform;
class ScrollRect;

// The level select: the 30 levels of the chosen theme in a scrolling list. Completed levels
// show their stars, the first level not completed is the next one (with the marker), the
// later ones are pending and only sound a refusal.
class LevelSelectManager final : public Behaviour {
public:
    static constexpr int kLevelCount = 30;
    // A level button's children: its number, then the marker on the next level to play.
    static constexpr int kNumberChild = 0;
    static constexpr int kNextMarkerChild = 1;

    std::array<int, kLevelCount> levelStatus{};
    std::array<int, kLevelCount> levelStars{};
    int nextAvailableLevel = 0;
    std::array<Button*, kLevelCount> levelButtons{};
    // Sprite paths of a completed level with 1, 2 and 3 stars.
    std::array<std::string, 3> levelPassedStars;
    std::string levelNext;
    std::string levelPending;
    GameObject* backgroundEasy = nullptr;
    GameObject* backgroundMedium = nullptr;
    GameObject* backgroundHard = nullptr;
    // Each holds its theme's 30 level buttons as its first 30 children, in level order.
    GameObject* buttonHolderEasy = nullptr;
    GameObject* buttonHolderMedium = nullptr;
    GameObject* buttonHolderHard = nullptr;
    Button* buttonHome = nullptr;
    ScrollRect* scrollRect = nullptr;
    GameObject* piglet = nullptr;
    RectTransform* contentPanel = nullptr;
    bool flag = false;
    std::string themeSelected;

    void OnStart() override;
    void Update() override;

    void SetupButtons();
    // Scrolls the list so that the target shows a little above the middle.
    void SnapTo(GameObject& target);
    void LoadScene(std::string_view sceneName);

private:
    void ShowTheme(GameObject* holder, GameObject* background, const char* scrollKey);
    void PlayLevel(int level);
    void GoHome();
    static const char* ScrollKeyOf(std::string_view theme);
};
