#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <vector>

class Button;
class GameObject;

// The grown-up's settings, shown over the parents page once the gate is answered: music,
// sound effects and full screen, each a switch that shows its state and acts at once.
class SettingsPanel final : public Behaviour {
public:
    struct Switch {
        Button* button = nullptr;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    std::vector<Switch> switches;

    // The panel, closed, over everything else on the canvas.
    static SettingsPanel& Build(GameObject& canvas);

    void Open();
    void Close();
    bool IsOpen() const;
    void Flip(Switch& flipped);

    void OnEnable() override;

private:
    void ShowStates();
};
