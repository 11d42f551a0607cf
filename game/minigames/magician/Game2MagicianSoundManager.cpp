/*
 * Holds the scene's clips and plays them on request. CreateWithContent makes the object and ties
 * clip names to fields through a table of member pointers; after that the Play methods pass their
 * field to the base class, which does the playing. Single clips go through Play, lists through
 * PlayRandom.
 */
#include "game/minigames/magician/Game2MagicianSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// The field is read at the moment of the call, so a clip replaced at run time is heard from the
// next call on.
void Game2MagicianSoundManager::PlayShuffleSound() { Play(shuffleSound); }
void Game2MagicianSoundManager::PlayShuffleFakeSound() { Play(shuffleFakeSound); }
void Game2MagicianSoundManager::PlayWandSound() { Play(wandSound); }
void Game2MagicianSoundManager::PlayAppearSound() { Play(appearSound); }
void Game2MagicianSoundManager::PlayHatClickSound() { Play(hatClickSound); }
// The three methods that draw from a list expect it to have been filled by the table below.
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

// A new sound needs a field, a Play method and a row here; without the row its field keeps the
// null pointer or empty list it was declared with.
GameObject& Game2MagicianSoundManager::CreateWithContent() {
    // Lives until the function returns, so the object is created and given its clips within this
    // scope.
    const World::ConstructionScope scope;
    // Each name equals the field it is paired with. The same table takes single clips and lists,
    // the type of the member pointer telling them apart.
    return CreateWithClips("Game2MagicianSoundManager",
                           {{"shuffleSound", &Game2MagicianSoundManager::shuffleSound},
                            {"shuffleFakeSound", &Game2MagicianSoundManager::shuffleFakeSound},
                            {"wandSound", &Game2MagicianSoundManager::wandSound},
                            {"appearSound", &Game2MagicianSoundManager::appearSound},
                            {"hatClickSound", &Game2MagicianSoundManager::hatClickSound},
                            {"lose1Sounds", &Game2MagicianSoundManager::lose1Sounds},
                            {"lose2Sounds", &Game2MagicianSoundManager::lose2Sounds},
                            {"winSounds", &Game2MagicianSoundManager::winSounds},
                            {"endPanelComingLoseSound", &Game2MagicianSoundManager::endPanelComingLoseSound},
                            {"endPanelComingWinSound", &Game2MagicianSoundManager::endPanelComingWinSound},
                            {"lifeLostSound", &Game2MagicianSoundManager::lifeLostSound},
                            {"barEndsSound", &Game2MagicianSoundManager::barEndsSound},
                            {"appearFromHatSound", &Game2MagicianSoundManager::appearFromHatSound},
                            {"goingBackIntoHatSound", &Game2MagicianSoundManager::goingBackIntoHatSound},
                            {"hatGoingBackSound", &Game2MagicianSoundManager::hatGoingBackSound},
                            {"pigAppearWrongSound", &Game2MagicianSoundManager::pigAppearWrongSound}})
        .gameObject();
}
