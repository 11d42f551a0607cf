#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

class AudioClip;
class AudioSource;
class GameObject;

// The racing scene's own sounds, each played once on the player of this object over
// whatever plays there. One per scene, reached through `instance`.
class Game1RacingSoundManager final : public Behaviour {
public:
    static ClassWide<Game1RacingSoundManager*> instance;

    AudioClip* threeSound = nullptr;
    AudioClip* twoSound = nullptr;
    AudioClip* oneSound = nullptr;
    AudioClip* goSound = nullptr;
    AudioClip* hitSound = nullptr;
    AudioClip* finishSound = nullptr;
    AudioClip* dragonSwitchLaneSound = nullptr;
    AudioClip* coyotteSwitchLaneSound = nullptr;
    // Looked up on creation on this object.
    AudioSource* audioSource = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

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

private:
    void Play(AudioClip* clip);
};
