/*
 * Plays the scene's sounds by handing this object's clip fields to the shared player, and creates
 * the object that holds them. Single clips go through Play and the two lists through PlayRandom.
 * CreateWithContent has to run before a sound is asked for, since the clip pointers start out null
 * and the lists empty.
 */
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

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
    // Stays alive until the return expression is finished, so the object is created and given its
    // clips within one construction scope.
    const World::ConstructionScope scope;
    // Each row ties a name to a member pointer, for single clips and lists alike. A new clip field
    // needs its own row here, or this call leaves it out.
    return CreateWithClips(
               "Game5TicTacToeSoundManager",
               {{"piggyPlacedSound", &Game5TicTacToeSoundManager::piggyPlacedSound},
                {"enemyPlacedSound", &Game5TicTacToeSoundManager::enemyPlacedSound},
                {"piggyTurnSound", &Game5TicTacToeSoundManager::piggyTurnSound},
                {"piggyWinSounds", &Game5TicTacToeSoundManager::piggyWinSounds},
                {"piggyLoseSounds", &Game5TicTacToeSoundManager::piggyLoseSounds},
                {"piggyWinSound", &Game5TicTacToeSoundManager::piggyWinSound},
                {"enemyWinsSound", &Game5TicTacToeSoundManager::enemyWinsSound},
                {"drawSound", &Game5TicTacToeSoundManager::drawSound},
                {"endPanelComingLoseSound", &Game5TicTacToeSoundManager::endPanelComingLoseSound}})
        .gameObject();
}
