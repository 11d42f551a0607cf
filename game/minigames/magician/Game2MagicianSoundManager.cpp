#include "game/minigames/magician/Game2MagicianSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <string>

ClassWide<Game2MagicianSoundManager*> Game2MagicianSoundManager::instance = nullptr;

void Game2MagicianSoundManager::OnCreate() {
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
}

void Game2MagicianSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game2MagicianSoundManager::Play(AudioClip* clip) {
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip);
}

void Game2MagicianSoundManager::PlayRandom(const std::vector<AudioClip*>& clips) {
    if (clips.empty()) return;
    Play(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void Game2MagicianSoundManager::PlayShuffleSound() { Play(shuffleSound); }
void Game2MagicianSoundManager::PlayShuffleFakeSound() { Play(shuffleFakeSound); }
void Game2MagicianSoundManager::PlayWandSound() { Play(wandSound); }
void Game2MagicianSoundManager::PlayAppearSound() { Play(appearSound); }
void Game2MagicianSoundManager::PlayHatClickSound() { Play(hatClickSound); }
void Game2MagicianSoundManager::PlayLose1Sound() { PlayRandom(lose1Sounds); }
void Game2MagicianSoundManager::PlayLose2Sound() { PlayRandom(lose2Sounds); }
void Game2MagicianSoundManager::PlayWinSound() { PlayRandom(winSounds); }
void Game2MagicianSoundManager::PlayEndPanelComingLoseSound() { Play(endPanelComingLoseSound); }
void Game2MagicianSoundManager::PlayEndPanelComingWinSound() { Play(endPanelComingWinSound); }
void Game2MagicianSoundManager::PlayLifeLostSound() { Play(lifeLostSound); }
void Game2MagicianSoundManager::PlayBarEndsSound() { Play(barEndsSound); }
void Game2MagicianSoundManager::PlayAppearFromHatSound() { Play(appearFromHatSound); }
void Game2MagicianSoundManager::PlayGoingBackIntoHatSound() { Play(goingBackIntoHatSound); }
void Game2MagicianSoundManager::PlayHatGoingBackSound() { Play(hatGoingBackSound); }
void Game2MagicianSoundManager::PlayPigAppearWrongSound() { Play(pigAppearWrongSound); }

GameObject& Game2MagicianSoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("Game2MagicianSoundManager");
    object.AddComponent<AudioSource>();
    auto& sounds = object.AddComponent<Game2MagicianSoundManager>();
    auto clip = [](const std::string& field) { return AudioClip::Load("magician/" + field); };
    sounds.shuffleSound = clip("shuffleSound");
    sounds.shuffleFakeSound = clip("shuffleFakeSound");
    sounds.wandSound = clip("wandSound");
    sounds.appearSound = clip("appearSound");
    sounds.hatClickSound = clip("hatClickSound");
    sounds.lose1Sounds = {clip("lose1Sounds_0"), clip("lose1Sounds_1")};
    sounds.lose2Sounds = {clip("lose2Sounds_0"), clip("lose2Sounds_1")};
    sounds.winSounds = {clip("winSounds_0"), clip("winSounds_1"), clip("winSounds_2")};
    sounds.endPanelComingLoseSound = clip("endPanelComingLoseSound");
    sounds.endPanelComingWinSound = clip("endPanelComingWinSound");
    sounds.lifeLostSound = clip("lifeLostSound");
    sounds.barEndsSound = clip("barEndsSound");
    sounds.appearFromHatSound = clip("appearFromHatSound");
    sounds.goingBackIntoHatSound = clip("goingBackIntoHatSound");
    sounds.hatGoingBackSound = clip("hatGoingBackSound");
    sounds.pigAppearWrongSound = clip("pigAppearWrongSound");
    return object;
}
