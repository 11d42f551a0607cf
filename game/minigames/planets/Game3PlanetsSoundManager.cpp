/*
 * Plays the planets scene's sounds in two ways: each short sound goes through the base class's
 * Play, while the countdown runs on a separate looping source held in `looper`. CreateWithContent
 * builds the object with its clips and the looper child, and OnCreate finds that child's source.
 * The four timer methods share that source and do nothing when it was not found, so a scene
 * without the child only loses its countdown sound.
 */
#include "game/minigames/planets/Game3PlanetsSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Game3PlanetsSoundManager::OnCreate() {
    SoundPlayer::OnCreate();
    // The count is checked before GetChild(0); with no child, looper stays null.
    if (gameObject().childCount() > kLooperChild)
        looper = gameObject().GetChild(kLooperChild).GetComponent<AudioSource>();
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
    // The clip is set on each start, because StopTimerSound clears it.
    looper->clip = timerSound;
    looper->Play();
}

void Game3PlanetsSoundManager::StopTimerSound() {
    if (looper == nullptr) return;
    looper->Stop();
    // With the clip gone, a later start has to go through PlayTimerSound; ResumeTimerSound sets no
    // clip.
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
    GameObject& object =
        CreateWithClips("Game3PlanetsSoundManager",
                        {{"playerJumpSound", &Game3PlanetsSoundManager::playerJumpSound},
                         {"playerOutOfScreenSound", &Game3PlanetsSoundManager::playerOutOfScreenSound},
                         {"playerAppearsBackSound", &Game3PlanetsSoundManager::playerAppearsBackSound},
                         {"coinSound", &Game3PlanetsSoundManager::coinSound},
                         {"timerSound", &Game3PlanetsSoundManager::timerSound},
                         {"lifeLostSound", &Game3PlanetsSoundManager::lifeLostSound},
                         {"enemyCageSound", &Game3PlanetsSoundManager::enemyCageSound},
                         {"enemyBigSound", &Game3PlanetsSoundManager::enemyBigSound},
                         {"enemyEffectSound", &Game3PlanetsSoundManager::enemyEffectSound},
                         {"endPanelComingLoseSound", &Game3PlanetsSoundManager::endPanelComingLoseSound},
                         {"barEndSound", &Game3PlanetsSoundManager::barEndSound}})
            .gameObject();
    // OnCreate looks for the looper at index kLooperChild, 0, so this must be the first child the
    // object gets. The loop flag makes the countdown repeat until it is stopped.
    GameObject::Create("looper", &object).AddComponent<AudioSource>().loop = true;
    return object;
}
