#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <string>

ClassWide<Game5TicTacToeSoundManager*> Game5TicTacToeSoundManager::instance = nullptr;

void Game5TicTacToeSoundManager::OnCreate() {
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
}

void Game5TicTacToeSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game5TicTacToeSoundManager::Play(AudioClip* clip) {
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip);
}

void Game5TicTacToeSoundManager::PlayRandom(const std::vector<AudioClip*>& clips) {
    if (clips.empty()) return;
    Play(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void Game5TicTacToeSoundManager::PlayPiggyPlacedSound() { Play(piggyPlacedSound); }
void Game5TicTacToeSoundManager::PlayEnemyPlacedSound() { Play(enemyPlacedSound); }
void Game5TicTacToeSoundManager::PlayPiggyTurnSound() { Play(piggyTurnSound); }
void Game5TicTacToeSoundManager::PlayPiggyWinSounds() { PlayRandom(piggyWinSounds); }
void Game5TicTacToeSoundManager::PlayPiggyLoseSounds() { PlayRandom(piggyLoseSounds); }
void Game5TicTacToeSoundManager::PlayPiggyWinSound() { Play(piggyWinSound); }
void Game5TicTacToeSoundManager::PlayEnemyWinsSound() { Play(enemyWinsSound); }
void Game5TicTacToeSoundManager::PlayDrawSound() { Play(drawSound); }
void Game5TicTacToeSoundManager::PlayEndPanelComingLoseSound() { Play(endPanelComingLoseSound); }

GameObject& Game5TicTacToeSoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("Game5TicTacToeSoundManager");
    object.AddComponent<AudioSource>();
    auto& sounds = object.AddComponent<Game5TicTacToeSoundManager>();
    auto clip = [](const std::string& field) { return AudioClip::Load("tictactoe/" + field); };
    sounds.piggyPlacedSound = clip("piggyPlacedSound");
    sounds.enemyPlacedSound = clip("enemyPlacedSound");
    sounds.piggyTurnSound = clip("piggyTurnSound");
    sounds.piggyWinSounds = {clip("piggyWinSounds_0"), clip("piggyWinSounds_1")};
    sounds.piggyLoseSounds = {clip("piggyLoseSounds_0"), clip("piggyLoseSounds_1")};
    sounds.piggyWinSound = clip("piggyWinSound");
    sounds.enemyWinsSound = clip("enemyWinsSound");
    sounds.drawSound = clip("drawSound");
    sounds.endPanelComingLoseSound = clip("endPanelComingLoseSound");
    return object;
}
