#pragma once

#include "engine/core/Behaviour.h"

class Game2MagicianGameplayController;
class GameObject;

// Plays the shell game by itself for --autoplay: a short while after the hats may be picked
// it taps one through the pointer, as a child would. With the run's own chance, drawn once
// from the seed, it taps the piggy's hat, otherwise another, so that some runs earn three
// stars and some end with "Try Again !".
class Game2MagicianAutoplay final : public Behaviour {
public:
    static constexpr float kThinkSeconds = 0.8F;
    static constexpr float kLowestSkill = 0.6F;
    static constexpr float kHighestSkill = 1.0F;

    Game2MagicianGameplayController* controller = nullptr;
    // The chance of picking the piggy's hat, drawn when autoplay starts.
    float skill = 1.0F;

    void OnStart() override;

private:
    Routine Play();
    GameObject* ChooseHat() const;
    static Routine Tap(GameObject* hat);
};
