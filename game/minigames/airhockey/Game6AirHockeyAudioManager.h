#pragma once

#include "game/services/SoundPlayer.h"

#include <vector>

class GameObject;

// The air hockey scene's own sounds, each played once on the player of this object, over
// whatever already plays. One per scene, reached through `instance`.
class Game6AirHockeyAudioManager final : public SoundPlayer<Game6AirHockeyAudioManager> {
public:
    AudioClip* PuckCollision = nullptr;
    AudioClip* startSound = nullptr;
    AudioClip* goalEnemy = nullptr;
    AudioClip* goalPlayer = nullptr;
    std::vector<AudioClip*> winSounds;
    AudioClip* loseSound = nullptr;
    AudioClip* endPanelLoseSound = nullptr;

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
};
