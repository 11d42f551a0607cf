/*
 * Turns match events into clips handed to the SoundPlayer base: most methods play one fixed
 * member, the win sound is picked from a list, and the goal methods combine two sounds.
 * CreateWithContent builds the object and ties clip names to those members.
 */
#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Game6AirHockeyAudioManager::PlayPuckCollision(float intensity) { Play(PuckCollision, intensity); }

void Game6AirHockeyAudioManager::PlayGoalPlayer() {
    // Both sounds are requested in the same call, with no wait for the first to end; PlayGoalEnemy
    // works the same way.
    Play(goalPlayer);
    PlayWinSound();
}

void Game6AirHockeyAudioManager::PlayGoalEnemy() {
    Play(goalEnemy);
    PlayLoseSound();
}

void Game6AirHockeyAudioManager::PlayWinSound() { PlayRandom(winSounds); }

void Game6AirHockeyAudioManager::PlayLoseSound() { Play(loseSound); }
void Game6AirHockeyAudioManager::PlayStartSound() { Play(startSound); }
void Game6AirHockeyAudioManager::PlayEndPanelComingLoseSound() { Play(endPanelLoseSound); }

GameObject& Game6AirHockeyAudioManager::CreateWithContent() {
    const World::ConstructionScope scope;
    // Each pair links a clip's name to the member that receives it, so a new sound needs both a
    // field and an entry here.
    return CreateWithClips("Game6AirHockeyAudioManager",
                           {{"PuckCollision", &Game6AirHockeyAudioManager::PuckCollision},
                            {"startSound", &Game6AirHockeyAudioManager::startSound},
                            {"goalEnemy", &Game6AirHockeyAudioManager::goalEnemy},
                            {"goalPlayer", &Game6AirHockeyAudioManager::goalPlayer},
                            {"winSounds", &Game6AirHockeyAudioManager::winSounds},
                            {"loseSound", &Game6AirHockeyAudioManager::loseSound},
                            {"endPanelLoseSound", &Game6AirHockeyAudioManager::endPanelLoseSound}})
        .gameObject();
}
