#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <string>

ClassWide<Game6AirHockeyAudioManager*> Game6AirHockeyAudioManager::instance = nullptr;

void Game6AirHockeyAudioManager::OnCreate() { instance = this; }

void Game6AirHockeyAudioManager::OnStart() { audioSource = gameObject().GetComponent<AudioSource>(); }

void Game6AirHockeyAudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game6AirHockeyAudioManager::Play(AudioClip* clip, float volume) {
    // A sound asked for before the first frame still plays.
    if (audioSource == nullptr) audioSource = gameObject().GetComponent<AudioSource>();
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip, volume);
}

void Game6AirHockeyAudioManager::PlayPuckCollision(float intensity) { Play(PuckCollision, intensity); }

void Game6AirHockeyAudioManager::PlayGoalPlayer() {
    Play(goalPlayer);
    PlayWinSound();
}

void Game6AirHockeyAudioManager::PlayGoalEnemy() {
    Play(goalEnemy);
    PlayLoseSound();
}

void Game6AirHockeyAudioManager::PlayWinSound() {
    if (winSounds.empty()) return;
    Play(winSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(winSounds.size())))]);
}

void Game6AirHockeyAudioManager::PlayLoseSound() { Play(loseSound); }
void Game6AirHockeyAudioManager::PlayStartSound() { Play(startSound); }
void Game6AirHockeyAudioManager::PlayEndPanelComingLoseSound() { Play(endPanelLoseSound); }

GameObject& Game6AirHockeyAudioManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("Game6AirHockeyAudioManager");
    object.AddComponent<AudioSource>();
    auto& sounds = object.AddComponent<Game6AirHockeyAudioManager>();
    auto clip = [](const std::string& field) { return AudioClip::Load("airhockey/" + field); };
    sounds.PuckCollision = clip("PuckCollision");
    sounds.startSound = clip("startSound");
    sounds.goalEnemy = clip("goalEnemy");
    sounds.goalPlayer = clip("goalPlayer");
    sounds.winSounds = {clip("winSounds_0"), clip("winSounds_1"), clip("winSounds_2")};
    sounds.loseSound = clip("loseSound");
    sounds.endPanelLoseSound = clip("endPanelLoseSound");
    return object;
}
