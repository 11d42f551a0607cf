/*
 * Plays the game's music and shared effects through two separate audio sources. CreateWithContent
 * builds the object, fills its clip fields from the catalogue and attaches the music source;
 * OnCreate then claims the shared instance and starts the menu music. Music methods act on
 * backgroundMusicPlayer, while effects go through the Play helpers of SoundPlayer, which skip
 * empty clips and indices beyond a list's end.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "game/services/PreferenceKeys.h"

#include <string>

namespace {
// Position in bgMusic, after the three theme tunes at 0 to 2 that ChangeBgMusic picks from.
constexpr std::size_t kMenuMusic = 3;
constexpr float kLoweredMusicVolume = 0.35F;
}  // namespace

void SoundManager::OnCreate() {
    // Must come before SoundPlayer::OnCreate, which would overwrite instance with this copy. The
    // copy leaves early, so it neither starts music nor outlives its scene, and its OnDestroy
    // leaves the live instance alone.
    if (instance != nullptr && instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    SoundPlayer::OnCreate();
    StopBgMusic();
    GameObject::DontDestroyOnLoad(gameObject());
}

void SoundManager::StopBgMusic() {
    // The menu tune is the fourth entry, so a list of three or fewer leaves whatever is playing as
    // it is.
    if (backgroundMusicPlayer == nullptr || bgMusic.size() <= kMenuMusic) return;
    // A new clip only sounds once played: a theme tune still playing would otherwise go on.
    const bool switched = backgroundMusicPlayer->clip != bgMusic[kMenuMusic];
    if (switched) backgroundMusicPlayer->clip = bgMusic[kMenuMusic];
    // The second condition restarts the same clip after PauseBgMusic stopped it; without it the
    // menu would stay silent.
    if (switched || !backgroundMusicPlayer->IsPlaying()) backgroundMusicPlayer->Play();
}

void SoundManager::PauseBgMusic() {
    // Stops the source but keeps its clip, so a later Play has something to start.
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->Stop();
}

void SoundManager::ChangeBgMusic() {
    if (backgroundMusicPlayer == nullptr) return;
    const std::string theme = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    // A theme outside these three gets the list's size, an index that is out of range on purpose:
    // the check below then fails and the current clip stays. With four tunes, "Traps" gives 2 and
    // an unknown name gives 4. A missing preference counts as "Classic".
    const std::size_t index = theme == "Classic"   ? 0
                              : theme == "Enemies" ? 1
                              : theme == "Traps"   ? 2
                                                   : bgMusic.size();
    if (index < bgMusic.size()) backgroundMusicPlayer->clip = bgMusic[index];
    // Runs even when the clip did not change, so choosing the same theme again also calls Play.
    backgroundMusicPlayer->Play();
}

void SoundManager::LowerBgMusicVolume() {
    // Changes only the music source, so effects keep their loudness. The level holds across clip
    // changes here until RaiseBgMusicVolume sets it back to 1.
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->SetVolume(kLoweredMusicVolume);
}

void SoundManager::RaiseBgMusicVolume() {
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->SetVolume(1.0F);
}

Routine SoundManager::PlayLandingPageSounds() {
    // Each wait runs from the previous sound's start, not its end, so the four sounds start about
    // 0.5, 1.1, 2.3 and 3.0 s after the routine begins, and a long one may overlap the next.
    co_await WaitSeconds(0.5F);
    PlayEntry(landingPageSounds, 0);
    co_await WaitSeconds(0.6F);
    PlayEntry(landingPageSounds, 1);
    co_await WaitSeconds(1.2F);
    PlayEntry(landingPageSounds, 2);
    co_await WaitSeconds(0.7F);
    PlayEntry(landingPageSounds, 3);
}

// The effect methods below rely on Play to ignore a null clip, so a sound the catalogue did not
// fill is silent and callers need no check.
void SoundManager::PlayButtonSound() { Play(buttonSound); }
void SoundManager::PlayButtonSoundDisabled() { Play(buttonSoundDisabled); }
void SoundManager::PlayCameraSlideSound() { Play(cameraSlide); }
void SoundManager::PlayPiggyPopInSound() { Play(piggyPopInSound); }
void SoundManager::PlayEnemyPopInSound() { Play(enemyPopInSound); }
void SoundManager::PlayPiggyTurnSound() { Play(piggyTurnSound); }
void SoundManager::PlayEndReachSound() { Play(endReachSound); }
// Picks a new clip on every call, so the same one can come twice in a row.
void SoundManager::PlayPiggyHitSounds() { PlayRandom(piggyHitSounds); }
// The three bullet sounds are told apart only by list position, so the indices in the catalogue
// decide which one is heard.
void SoundManager::PlayVoclanoBullet1() { PlayEntry(volcanoBulletSounds, 0); }
void SoundManager::PlayVoclanoBullet2() { PlayEntry(volcanoBulletSounds, 1); }
void SoundManager::PlayVoclanoBullet3() { PlayEntry(volcanoBulletSounds, 2); }
void SoundManager::PlayEndPiggyWalk() { Play(endPiggyWalk); }
void SoundManager::PlayEndEnemyWalk() { Play(endEnemyWalk); }
void SoundManager::PlayStoneFallSound() { Play(stoneFallSound); }
void SoundManager::PlayStoneHitSound() { Play(stoneHitSound); }
void SoundManager::PlayEnemyFallSound() { Play(enemyFallSound); }
void SoundManager::PlayPiggyWinWalkSound() { Play(piggyWinWalkSound); }
void SoundManager::PlayPiggyReachPrincessSound() { Play(piggyReachPrincessSound); }
// Order in the list: rock 0, paper 1, scissors 2. PlayRPSSound uses the same order for its own
// list.
void SoundManager::PlayRockSound() { PlayEntry(rpsSounds, 0); }
void SoundManager::PlayPaperSound() { PlayEntry(rpsSounds, 1); }
void SoundManager::PlayScissorsSound() { PlayEntry(rpsSounds, 2); }
void SoundManager::PlayRPSHandsSound() { Play(rpsHandsSound); }

void SoundManager::PlayRPSSound(std::string_view rps) {
    // The match is exact, and everything but "Rock" and "Paper" falls to entry 2: "Scissors" plays
    // it, and so does "rock" in lower case.
    PlayEntry(rpsSoundsAnim, rps == "Rock" ? 0 : rps == "Paper" ? 1 : 2);
}

void SoundManager::PlayYouWinSound() { PlayRandom(youWinSounds); }
void SoundManager::PlayOopsSound() { PlayRandom(oopsSounds); }
void SoundManager::PlayTryAgainSound() { Play(tryAgainSound); }
void SoundManager::PlayStarComingSound() { Play(starComingSound); }
void SoundManager::PlayStarSparkleSound() { Play(starSparkleSound); }
void SoundManager::PlayClappingSound() { Play(clappingSound); }
void SoundManager::PlayLandingSound() { Play(landingSound); }
void SoundManager::PlayRestSound() { Play(restSound); }

GameObject& SoundManager::CreateWithContent() {
    // Holds back the manager's creation until the music source below is attached. OnCreate starts
    // the menu music, and StopBgMusic does nothing while backgroundMusicPlayer is null.
    const World::ConstructionScope scope;
    // Each name must equal the catalogue's field column, and the member's type decides whether a
    // line needs an index: "bgMusic" is a list and takes lines with one, "restSound" is a single
    // clip and takes a line without. A new sound needs its member, a row here and a catalogue
    // line; a row without a line is logged and stays silent.
    SoundManager& manager =
        CreateWithClips("SoundManager", {{"landingSound", &SoundManager::landingSound},
                                         {"enemyPopInSound", &SoundManager::enemyPopInSound},
                                         {"piggyPopInSound", &SoundManager::piggyPopInSound},
                                         {"piggyTurnSound", &SoundManager::piggyTurnSound},
                                         {"endReachSound", &SoundManager::endReachSound},
                                         {"endPiggyWalk", &SoundManager::endPiggyWalk},
                                         {"endEnemyWalk", &SoundManager::endEnemyWalk},
                                         {"cameraSlide", &SoundManager::cameraSlide},
                                         {"buttonSound", &SoundManager::buttonSound},
                                         {"buttonSoundDisabled", &SoundManager::buttonSoundDisabled},
                                         {"piggyHitSounds", &SoundManager::piggyHitSounds},
                                         {"volcanoBulletSounds", &SoundManager::volcanoBulletSounds},
                                         {"bgMusic", &SoundManager::bgMusic},
                                         {"rpsSounds", &SoundManager::rpsSounds},
                                         {"oopsSounds", &SoundManager::oopsSounds},
                                         {"youWinSounds", &SoundManager::youWinSounds},
                                         {"landingPageSounds", &SoundManager::landingPageSounds},
                                         {"rpsSoundsAnim", &SoundManager::rpsSoundsAnim},
                                         {"tryAgainSound", &SoundManager::tryAgainSound},
                                         {"stoneFallSound", &SoundManager::stoneFallSound},
                                         {"stoneHitSound", &SoundManager::stoneHitSound},
                                         {"enemyFallSound", &SoundManager::enemyFallSound},
                                         {"piggyWinWalkSound", &SoundManager::piggyWinWalkSound},
                                         {"piggyReachPrincessSound", &SoundManager::piggyReachPrincessSound},
                                         {"rpsHandsSound", &SoundManager::rpsHandsSound},
                                         {"starComingSound", &SoundManager::starComingSound},
                                         {"starSparkleSound", &SoundManager::starSparkleSound},
                                         {"clappingSound", &SoundManager::clappingSound},
                                         {"restSound", &SoundManager::restSound}});
    // The music gets its own child object, because the manager's own object already carries the
    // source for effects. Stopping the music or changing its volume therefore does not touch
    // effects that are still sounding.
    AudioSource& musicPlayer =
        GameObject::Create("BackgroundMusic", &manager.gameObject()).AddComponent<AudioSource>();
    musicPlayer.loop = true;
    musicPlayer.channel = eAudioChannel::MUSIC;
    manager.backgroundMusicPlayer = &musicPlayer;
    return manager.gameObject();
}
