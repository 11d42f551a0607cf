#pragma once

#include "game/services/SoundPlayer.h"

#include <vector>

class GameObject;

// The jump scene's own sounds, each played once on the player of this object over whatever
// is playing. One per scene, reached through `instance`.
class SoundManagerGame4Jump final : public SoundPlayer<SoundManagerGame4Jump> {
public:
    AudioClip* getReadySound = nullptr;
    AudioClip* threeSound = nullptr;
    AudioClip* twoSound = nullptr;
    AudioClip* oneSound = nullptr;
    AudioClip* goSound = nullptr;
    std::vector<AudioClip*> jumpSounds;
    AudioClip* landSound = nullptr;
    AudioClip* fallSound = nullptr;
    AudioClip* lifeLostSound = nullptr;
    AudioClip* enemyAppearSound = nullptr;
    AudioClip* endPanelComingLoseSound = nullptr;

    void PlayGetReadySound();
    void PlayThreeSound();
    void PlayTwoSound();
    void PlayOneSound();
    void PlayGoSound();
    // One clip of jumpSounds, drawn at random.
    void PlayJumpSound();
    void PlayLandSound();
    void PlayFallSound();
    void PlayLifeLostSound();
    void PlayEnemyAppearSound();
    void PlayEndPanelComingLoseSound();

    // The scene's sound object with every clip of content/sounds/jump.
    static GameObject& CreateWithContent();
};
