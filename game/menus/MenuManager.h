#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

class Button;
class GameObject;
class MenuLandingAnimation;
class ParentalGate;

// The main menu: the three maze themes, the minigames page, the parents page, the store's
// rating page and, behind the parental gate, the other-apps page. A run begins here, so it
// loads the saved progress and fixes the frame rate on creation.
class MenuManager final : public Behaviour {
public:
    Button* buttonEasy = nullptr;
    Button* buttonMedium = nullptr;
    Button* buttonHard = nullptr;
    Button* buttonMinigames = nullptr;
    Button* buttonInfo = nullptr;
    Button* buttonRate = nullptr;
    Button* buttonMoreApps = nullptr;
    // Plays the landing on the trigger "Animate"; without it the menu shows at once.
    MenuLandingAnimation* canvasAnimator = nullptr;
    // Carries the ParentalGate; hidden until the more-apps button is pressed.
    GameObject* parentalGate = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Both set the time scale back to 1 first.
    void LoadScene(std::string_view sceneName);
    void LoadScene(int sceneNo);
    void ReloadScene();
    void LoadMinigamesPage();

private:
    void ChooseTheme(std::string_view theme, std::string_view analyticsValue);
    void OpenInfo();
    void OpenRatePage();
    void OpenMoreApps();
    ParentalGate* Gate() const;
};
