#pragma once

#include "game/services/SoundPlayer.h"

class GameObject;

// The planets scene's own sounds: single plays on this object's source, and the countdown's
// loop on the source of child 0. One per scene, reached through `instance`.
class Game3PlanetsSoundManager final : public SoundPlayer<Game3PlanetsSoundManager> {
public:
    static constexpr float kJumpVolume = 0.75F;
    // The child whose source loops the countdown.
    static constexpr int kLooperChild = 0;

    AudioClip* playerJumpSound = nullptr;
    AudioClip* playerOutOfScreenSound = nullptr;
    AudioClip* playerAppearsBackSound = nullptr;
    AudioClip* coinSound = nullptr;
    AudioClip* timerSound = nullptr;
    AudioClip* lifeLostSound = nullptr;
    AudioClip* enemyCageSound = nullptr;
    AudioClip* enemyBigSound = nullptr;
    AudioClip* enemyEffectSound = nullptr;
    AudioClip* endPanelComingLoseSound = nullptr;
    AudioClip* barEndSound = nullptr;
    // The source of child kLooperChild, looked up on creation.
    AudioSource* looper = nullptr;

    void OnCreate() override;

    void PlayPlayerJumpSound();
    void PlayPlayerOutOfScreenSound();
    void PlayPlayerAppearsBackSound();
    void PlayCoinSound();
    // Sets timerSound as the looper's clip and plays it.
    void PlayTimerSound();
    // Stops the looper and clears its clip.
    void StopTimerSound();
    // Holds the looper where it is while the game is paused, and lets it go on.
    void PauseTimerSound();
    void ResumeTimerSound();
    void PlayLifeLostSound();
    void PlayEnemyCageSound();
    void PlayEnemyBigSound();
    void PlayEnemyEffectSound();
    void PlayEndPanelComingLoseSound();
    void PlayBarEndSound();

    // The scene's sound object with every clip of content/sounds/planets.
    static GameObject& CreateWithContent();
};
