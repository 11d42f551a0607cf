/*
 * Plays the racing minigame's sound effects, one method for each clip field, all through the
 * shared Play. CreateWithContent makes the manager's object and pairs every clip name with the
 * field that a Play method reads, so a new sound needs a field, an entry in that list and a
 * method.
 */
#include "game/minigames/racing/Game1RacingSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Game1RacingSoundManager::PlayThreeSound() { Play(threeSound); }
void Game1RacingSoundManager::PlayTwoSound() { Play(twoSound); }
void Game1RacingSoundManager::PlayOneSound() { Play(oneSound); }
void Game1RacingSoundManager::PlayGoSound() { Play(goSound); }
void Game1RacingSoundManager::PlayHitSound() { Play(hitSound); }
void Game1RacingSoundManager::PlayFinishSound() { Play(finishSound); }
void Game1RacingSoundManager::PlayDragonSwitchLaneSound() { Play(dragonSwitchLaneSound); }
void Game1RacingSoundManager::PlayCoyotteSwitchLaneSound() { Play(coyotteSwitchLaneSound); }

// The scope is a local declared first, so it stays open until the object is created and its clips
// are handed over, and closes on return.
GameObject& Game1RacingSoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    return CreateWithClips("Game1RacingSoundManager",
                           {{"threeSound", &Game1RacingSoundManager::threeSound},
                            {"twoSound", &Game1RacingSoundManager::twoSound},
                            {"oneSound", &Game1RacingSoundManager::oneSound},
                            {"goSound", &Game1RacingSoundManager::goSound},
                            {"hitSound", &Game1RacingSoundManager::hitSound},
                            {"finishSound", &Game1RacingSoundManager::finishSound},
                            {"dragonSwitchLaneSound", &Game1RacingSoundManager::dragonSwitchLaneSound},
                            {"coyotteSwitchLaneSound", &Game1RacingSoundManager::coyotteSwitchLaneSound}})
        .gameObject();
}
