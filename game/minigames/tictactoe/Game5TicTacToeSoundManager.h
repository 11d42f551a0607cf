#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

#include <vector>

class AudioClip;
class AudioSource;
class GameObject;

// The tic-tac-toe scene's own sounds, each played once on the player of this object. One
// per scene, reached through `instance`.
class Game5TicTacToeSoundManager final : public Behaviour {
public:
    static ClassWide<Game5TicTacToeSoundManager*> instance;

    AudioClip* piggyPlacedSound = nullptr;
    AudioClip* enemyPlacedSound = nullptr;
    AudioClip* piggyTurnSound = nullptr;
    std::vector<AudioClip*> piggyWinSounds;
    std::vector<AudioClip*> piggyLoseSounds;
    AudioClip* piggyWinSound = nullptr;
    AudioClip* enemyWinsSound = nullptr;
    AudioClip* drawSound = nullptr;
    AudioClip* endPanelComingLoseSound = nullptr;
    // Looked up on creation on this object.
    AudioSource* audioSource = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void PlayPiggyPlacedSound();
    void PlayEnemyPlacedSound();
    void PlayPiggyTurnSound();
    // A random clip of piggyWinSounds, at once when the child wins.
    void PlayPiggyWinSounds();
    // A random clip of piggyLoseSounds, at once when the computer wins.
    void PlayPiggyLoseSounds();
    void PlayPiggyWinSound();
    void PlayEnemyWinsSound();
    void PlayDrawSound();
    void PlayEndPanelComingLoseSound();

    // The scene's sound object with every clip of content/sounds/tictactoe.
    static GameObject& CreateWithContent();

private:
    void Play(AudioClip* clip);
    void PlayRandom(const std::vector<AudioClip*>& clips);
};
