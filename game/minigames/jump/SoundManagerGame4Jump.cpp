/*
 * Gives each event of the jump scene a method that plays its clip, and creates the object that
 * holds the clips. The play methods read the clip fields, which CreateWithContent ties to clip
 * names, so it has to run before the first sound is wanted. A new sound needs a field, a method
 * and an entry in that table.
 */
#include "game/minigames/jump/SoundManagerGame4Jump.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void SoundManagerGame4Jump::PlayGetReadySound() { Play(getReadySound); }
void SoundManagerGame4Jump::PlayThreeSound() { Play(threeSound); }
void SoundManagerGame4Jump::PlayTwoSound() { Play(twoSound); }
void SoundManagerGame4Jump::PlayOneSound() { Play(oneSound); }
void SoundManagerGame4Jump::PlayGoSound() { Play(goSound); }
void SoundManagerGame4Jump::PlayLandSound() { Play(landSound); }
void SoundManagerGame4Jump::PlayFallSound() { Play(fallSound); }
void SoundManagerGame4Jump::PlayLifeLostSound() { Play(lifeLostSound); }
void SoundManagerGame4Jump::PlayEnemyAppearSound() { Play(enemyAppearSound); }
void SoundManagerGame4Jump::PlayEndPanelComingLoseSound() { Play(endPanelComingLoseSound); }

// The one sound with several clips, so it goes through PlayRandom instead of Play.
void SoundManagerGame4Jump::PlayJumpSound() { PlayRandom(jumpSounds); }

GameObject& SoundManagerGame4Jump::CreateWithContent() {
    // The scope lives until the function returns, so it spans the whole creation of the object.
    const World::ConstructionScope scope;
    // Each entry pairs a name with the member it belongs to. The names repeat the field names, and
    // jumpSounds is a list among single clips.
    return CreateWithClips("SoundManagerGame4Jump",
                           {{"getReadySound", &SoundManagerGame4Jump::getReadySound},
                            {"threeSound", &SoundManagerGame4Jump::threeSound},
                            {"twoSound", &SoundManagerGame4Jump::twoSound},
                            {"oneSound", &SoundManagerGame4Jump::oneSound},
                            {"goSound", &SoundManagerGame4Jump::goSound},
                            {"jumpSounds", &SoundManagerGame4Jump::jumpSounds},
                            {"landSound", &SoundManagerGame4Jump::landSound},
                            {"fallSound", &SoundManagerGame4Jump::fallSound},
                            {"lifeLostSound", &SoundManagerGame4Jump::lifeLostSound},
                            {"enemyAppearSound", &SoundManagerGame4Jump::enemyAppearSound},
                            {"endPanelComingLoseSound", &SoundManagerGame4Jump::endPanelComingLoseSound}})
        .gameObject();
}
