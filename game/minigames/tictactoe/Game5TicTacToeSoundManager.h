#pragma once

#include "game/services/SoundPlayer.h"

#include <vector>

class GameObject;

// The tic-tac-toe scene's own sounds, each played once on the player of this object. One
// per scene, reached through `instance`.
class Game5TicTacToeSoundManager final : public SoundPlayer<Game5TicTacToeSoundManager> {
public:
    AudioClip* piggyPlacedSound = nullptr;
    AudioClip* enemyPlacedSound = nullptr;
    AudioClip* piggyTurnSound = nullptr;
    std::vector<AudioClip*> piggyWinSounds;
    std::vector<AudioClip*> piggyLoseSounds;
    AudioClip* piggyWinSound = nullptr;
    AudioClip* enemyWinsSound = nullptr;
    AudioClip* drawSound = nullptr;
    AudioClip* endPanelComingLoseSound = nullptr;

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
};
