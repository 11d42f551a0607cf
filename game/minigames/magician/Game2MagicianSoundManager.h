#pragma once

#include "game/services/SoundPlayer.h"

#include <vector>

class GameObject;

// The magician scene's own sounds, each played once on the player of this object. One per
// scene, reached through `instance`.
class Game2MagicianSoundManager final : public SoundPlayer<Game2MagicianSoundManager> {
public:
    AudioClip* shuffleSound = nullptr;
    AudioClip* shuffleFakeSound = nullptr;
    AudioClip* wandSound = nullptr;
    AudioClip* appearSound = nullptr;
    AudioClip* hatClickSound = nullptr;
    std::vector<AudioClip*> lose1Sounds;
    std::vector<AudioClip*> lose2Sounds;
    std::vector<AudioClip*> winSounds;
    AudioClip* endPanelComingLoseSound = nullptr;
    AudioClip* endPanelComingWinSound = nullptr;
    AudioClip* lifeLostSound = nullptr;
    AudioClip* barEndsSound = nullptr;
    AudioClip* appearFromHatSound = nullptr;
    AudioClip* goingBackIntoHatSound = nullptr;
    AudioClip* hatGoingBackSound = nullptr;
    AudioClip* pigAppearWrongSound = nullptr;

    void PlayShuffleSound();
    void PlayShuffleFakeSound();
    void PlayWandSound();
    void PlayAppearSound();
    void PlayHatClickSound();
    // A random clip of lose1Sounds: the losing pose shows its first picture.
    void PlayLose1Sound();
    // A random clip of lose2Sounds: the losing pose shows any other picture.
    void PlayLose2Sound();
    // A random clip of winSounds.
    void PlayWinSound();
    void PlayEndPanelComingLoseSound();
    void PlayEndPanelComingWinSound();
    void PlayLifeLostSound();
    void PlayBarEndsSound();
    void PlayAppearFromHatSound();
    void PlayGoingBackIntoHatSound();
    void PlayHatGoingBackSound();
    void PlayPigAppearWrongSound();

    // The scene's sound object with every clip of content/sounds/magician.
    static GameObject& CreateWithContent();
};
