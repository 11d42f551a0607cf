#include "game/minigames/racing/Game1RacingSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>

ClassWide<Game1RacingSoundManager*> Game1RacingSoundManager::instance = nullptr;

void Game1RacingSoundManager::OnCreate() {
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
}

void Game1RacingSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game1RacingSoundManager::Play(AudioClip* clip) {
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip);
}

void Game1RacingSoundManager::PlayThreeSound() { Play(threeSound); }
void Game1RacingSoundManager::PlayTwoSound() { Play(twoSound); }
void Game1RacingSoundManager::PlayOneSound() { Play(oneSound); }
void Game1RacingSoundManager::PlayGoSound() { Play(goSound); }
void Game1RacingSoundManager::PlayHitSound() { Play(hitSound); }
void Game1RacingSoundManager::PlayFinishSound() { Play(finishSound); }
void Game1RacingSoundManager::PlayDragonSwitchLaneSound() { Play(dragonSwitchLaneSound); }
void Game1RacingSoundManager::PlayCoyotteSwitchLaneSound() { Play(coyotteSwitchLaneSound); }

GameObject& Game1RacingSoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("Game1RacingSoundManager");
    object.AddComponent<AudioSource>();
    auto& sounds = object.AddComponent<Game1RacingSoundManager>();
    auto clip = [](const std::string& field) { return AudioClip::Load("racing/" + field); };
    sounds.threeSound = clip("threeSound");
    sounds.twoSound = clip("twoSound");
    sounds.oneSound = clip("oneSound");
    sounds.goSound = clip("goSound");
    sounds.hitSound = clip("hitSound");
    sounds.finishSound = clip("finishSound");
    sounds.dragonSwitchLaneSound = clip("dragonSwitchLaneSound");
    sounds.coyotteSwitchLaneSound = clip("coyotteSwitchLaneSound");
    return object;
}
