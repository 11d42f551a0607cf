#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>
#include <vector>

class GameObject;

// The main menu's landing animation, played on the trigger "Animate": the title board drops
// in and bounces, the theme buttons pop up one after another, the balloon pig floats up
// and the round buttons and sparkles appear, in step with the four landing sounds. The
// scene is built in its final layout, so a menu shown without the trigger is complete.
class MenuLandingAnimation final : public Behaviour {
public:
    GameObject* titleBoard = nullptr;
    GameObject* balloonPig = nullptr;
    std::vector<GameObject*> themeButtons;
    std::vector<GameObject*> roundButtons;
    std::vector<GameObject*> sparkles;

    void OnStart() override;
    // "Animate" starts the landing; other triggers are ignored.
    void SetTrigger(std::string_view trigger);
    bool HasAnimated() const { return animated; }

private:
    void Animate();
    Routine BobBalloons();

    bool animated = false;
};
