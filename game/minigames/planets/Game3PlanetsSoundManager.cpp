#include "game/minigames/planets/Game3PlanetsSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>

ClassWide<Game3PlanetsSoundManager*> Game3PlanetsSoundManager::instance = nullptr;

void Game3PlanetsSoundManager::OnCreate() {
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
    if (gameObject().childCount() > 0) looper = gameObject().GetChild(0).GetComponent<AudioSource>();
}

void Game3PlanetsSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game3PlanetsSoundManager::Play(AudioClip* clip, float volume) {
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip, volume);
}

void Game3PlanetsSoundManager::PlayPlayerJumpSound() { Play(playerJumpSound, kJumpVolume); }
void Game3PlanetsSoundManager::PlayPlayerOutOfScreenSound() { Play(playerOutOfScreenSound); }
void Game3PlanetsSoundManager::PlayPlayerAppearsBackSound() { Play(playerAppearsBackSound); }
void Game3PlanetsSoundManager::PlayCoinSound() { Play(coinSound); }
void Game3PlanetsSoundManager::PlayLifeLostSound() { Play(lifeLostSound); }
void Game3PlanetsSoundManager::PlayEnemyCageSound() { Play(enemyCageSound); }
void Game3PlanetsSoundManager::PlayEnemyBigSound() { Play(enemyBigSound); }
void Game3PlanetsSoundManager::PlayEnemyEffectSound() { Play(enemyEffectSound); }
void Game3PlanetsSoundManager::PlayEndPanelComingLoseSound() { Play(endPanelComingLoseSound); }
void Game3PlanetsSoundManager::PlayBarEndSound() { Play(barEndSound); }

void Game3PlanetsSoundManager::PlayTimerSound() {
    if (looper == nullptr) return;
    looper->clip = timerSound;
    looper->Play();
}

void Game3PlanetsSoundManager::StopTimerSound() {
    if (looper == nullptr) return;
    looper->Stop();
    looper->clip = nullptr;
}

void Game3PlanetsSoundManager::PauseTimerSound() {
    if (looper != nullptr) looper->Pause();
}

void Game3PlanetsSoundManager::ResumeTimerSound() {
    if (looper != nullptr) looper->UnPause();
}

GameObject& Game3PlanetsSoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("Game3PlanetsSoundManager");
    object.AddComponent<AudioSource>();
    auto& loop = GameObject::Create("looper", &object).AddComponent<AudioSource>();
    loop.loop = true;
    auto& sounds = object.AddComponent<Game3PlanetsSoundManager>();
    auto clip = [](const std::string& field) { return AudioClip::Load("planets/" + field); };
    sounds.playerJumpSound = clip("playerJumpSound");
    sounds.playerOutOfScreenSound = clip("playerOutOfScreenSound");
    sounds.playerAppearsBackSound = clip("playerAppearsBackSound");
    sounds.coinSound = clip("coinSound");
    sounds.timerSound = clip("timerSound");
    sounds.lifeLostSound = clip("lifeLostSound");
    sounds.enemyCageSound = clip("enemyCageSound");
    sounds.enemyBigSound = clip("enemyBigSound");
    sounds.enemyEffectSound = clip("enemyEffectSound");
    sounds.endPanelComingLoseSound = clip("endPanelComingLoseSound");
    sounds.barEndSound = clip("barEndSound");
    return object;
}
