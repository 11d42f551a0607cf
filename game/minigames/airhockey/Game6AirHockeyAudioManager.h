#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

#include <vector>

class AudioClip;
class AudioSource;
class GameObject;

// The air hockey scene's own sounds, each played once on the player of this object, over
// whatever already plays. One per scene, reached through `instance`.
class Game6AirHockeyAudioManager final : public Behaviour {
public:
    static ClassWide<Game6AirHockeyAudioManager*> instance;

    AudioClip* PuckCollision = nullptr;
    AudioClip* startSound = nullptr;
    AudioClip* goalEnemy = nullptr;
    AudioClip* goalPlayer = nullptr;
    std::vector<AudioClip*> winSounds;
    AudioClip* loseSound = nullptr;
    AudioClip* endPanelLoseSound = nullptr;
    // Looked up when first enabled, on this object.
    AudioSource* audioSource = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The wall clack at a volume factor that follows the puck's speed.
    void PlayPuckCollision(float intensity);
    // The child scored: the goal horn, then a cheer.
    void PlayGoalPlayer();
    // The computer scored: its horn, then the child's "Whoops!".
    void PlayGoalEnemy();
    // One cheer of winSounds, drawn at random.
    void PlayWinSound();
    void PlayLoseSound();
    void PlayStartSound();
    void PlayEndPanelComingLoseSound();

    // The scene's sound object with every clip of content/sounds/airhockey.
    static GameObject& CreateWithContent();

private:
    void Play(AudioClip* clip, float volume = 1.0F);
};
