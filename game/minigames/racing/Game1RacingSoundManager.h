#pragma once

#include "game/services/SoundPlayer.h"

class GameObject;

// The racing scene's own sounds, each played once on the player of this object over
// whatever plays there. One per scene, reached through `instance`.
class Game1RacingSoundManager final : public SoundPlayer<Game1RacingSoundManager> {
public:
    AudioClip* threeSound = nullptr;
    AudioClip* twoSound = nullptr;
    AudioClip* oneSound = nullptr;
    AudioClip* goSound = nullptr;
    AudioClip* hitSound = nullptr;
    AudioClip* finishSound = nullptr;
    AudioClip* dragonSwitchLaneSound = nullptr;
    AudioClip* coyotteSwitchLaneSound = nullptr;

    void PlayThreeSound();
    void PlayTwoSound();
    void PlayOneSound();
    void PlayGoSound();
    void PlayHitSound();
    void PlayFinishSound();
    void PlayDragonSwitchLaneSound();
    void PlayCoyotteSwitchLaneSound();

    // The scene's sound object with every clip of content/sounds/racing but the racer's
    // own running loop.
    static GameObject& CreateWithContent();
};
