#include "game/services/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/services/PreferenceKeys.h"

#include <string>

ClassWide<SoundManager*> SoundManager::instance = nullptr;

namespace {
constexpr std::size_t kMenuMusic = 3;
constexpr float kLoweredMusicVolume = 0.35F;

std::vector<AudioClip*> LoadList(const std::string& field, int count) {
    std::vector<AudioClip*> clips;
    clips.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        clips.push_back(AudioClip::Load("global/" + field + "_" + std::to_string(i)));
    return clips;
}
}  // namespace

void SoundManager::OnCreate() {
    if (instance != nullptr && instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
    StopBgMusic();
    GameObject::DontDestroyOnLoad(gameObject());
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManager::StopBgMusic() {
    if (backgroundMusicPlayer == nullptr || bgMusic.size() <= kMenuMusic) return;
    // A new clip only sounds once played: a theme tune still playing would otherwise go on.
    const bool switched = backgroundMusicPlayer->clip != bgMusic[kMenuMusic];
    if (switched) backgroundMusicPlayer->clip = bgMusic[kMenuMusic];
    if (switched || !backgroundMusicPlayer->IsPlaying()) backgroundMusicPlayer->Play();
}

void SoundManager::PauseBgMusic() {
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->Stop();
}

void SoundManager::ChangeBgMusic() {
    if (backgroundMusicPlayer == nullptr) return;
    const std::string theme = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    const std::size_t index = theme == "Classic"   ? 0
                              : theme == "Enemies" ? 1
                              : theme == "Traps"   ? 2
                                                   : bgMusic.size();
    if (index < bgMusic.size()) backgroundMusicPlayer->clip = bgMusic[index];
    backgroundMusicPlayer->Play();
}

void SoundManager::LowerBgMusicVolume() {
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->SetVolume(kLoweredMusicVolume);
}

void SoundManager::RaiseBgMusicVolume() {
    if (backgroundMusicPlayer != nullptr) backgroundMusicPlayer->SetVolume(1.0F);
}

Routine SoundManager::PlayLandingPageSounds() {
    co_await WaitSeconds(0.5F);
    PlayEntry(landingPageSounds, 0);
    co_await WaitSeconds(0.6F);
    PlayEntry(landingPageSounds, 1);
    co_await WaitSeconds(1.2F);
    PlayEntry(landingPageSounds, 2);
    co_await WaitSeconds(0.7F);
    PlayEntry(landingPageSounds, 3);
}

void SoundManager::Play(AudioClip* clip) {
    if (audioSource != nullptr) audioSource->PlayOneShot(clip);
}

void SoundManager::PlayRandom(const std::vector<AudioClip*>& clips) {
    if (clips.empty()) return;
    Play(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundManager::PlayEntry(const std::vector<AudioClip*>& clips, std::size_t index) {
    if (index < clips.size()) Play(clips[index]);
}

void SoundManager::PlayButtonSound() { Play(buttonSound); }
void SoundManager::PlayButtonSoundDisabled() { Play(buttonSoundDisabled); }
void SoundManager::PlayCameraSlideSound() { Play(cameraSlide); }
void SoundManager::PlayPiggyPopInSound() { Play(piggyPopInSound); }
void SoundManager::PlayEnemyPopInSound() { Play(enemyPopInSound); }
void SoundManager::PlayPiggyTurnSound() { Play(piggyTurnSound); }
void SoundManager::PlayEndReachSound() { Play(endReachSound); }
void SoundManager::PlayPiggyHitSounds() { PlayRandom(piggyHitSounds); }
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
void SoundManager::PlayRockSound() { PlayEntry(rpsSounds, 0); }
void SoundManager::PlayPaperSound() { PlayEntry(rpsSounds, 1); }
void SoundManager::PlayScissorsSound() { PlayEntry(rpsSounds, 2); }
void SoundManager::PlayRPSHandsSound() { Play(rpsHandsSound); }

void SoundManager::PlayRPSSound(std::string_view rps) {
    PlayEntry(rpsSoundsAnim, rps == "Rock" ? 0 : rps == "Paper" ? 1 : 2);
}

void SoundManager::PlayYouWinSound() { PlayRandom(youWinSounds); }
void SoundManager::PlayOopsSound() { PlayRandom(oopsSounds); }
void SoundManager::PlayTryAgainSound() { Play(tryAgainSound); }
void SoundManager::PlayStarComingSound() { Play(starComingSound); }
void SoundManager::PlayStarSparkleSound() { Play(starSparkleSound); }
void SoundManager::PlayClappingSound() { Play(clappingSound); }
void SoundManager::PlayLandingSound() { Play(landingSound); }

GameObject& SoundManager::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("SoundManager");
    GameObject& music = GameObject::Create("BackgroundMusic", &object);
    AudioSource& musicPlayer = music.AddComponent<AudioSource>();
    musicPlayer.loop = true;
    musicPlayer.channel = eAudioChannel::MUSIC;
    object.AddComponent<AudioSource>();
    SoundManager& manager = object.AddComponent<SoundManager>();
    manager.backgroundMusicPlayer = &musicPlayer;
    auto clip = [](const char* field) { return AudioClip::Load(std::string("global/") + field); };
    manager.landingSound = clip("landingSound");
    manager.enemyPopInSound = clip("enemyPopInSound");
    manager.piggyPopInSound = clip("piggyPopInSound");
    manager.piggyTurnSound = clip("piggyTurnSound");
    manager.endReachSound = clip("endReachSound");
    manager.endPiggyWalk = clip("endPiggyWalk");
    manager.endEnemyWalk = clip("endEnemyWalk");
    manager.cameraSlide = clip("cameraSlide");
    manager.buttonSound = clip("buttonSound");
    manager.buttonSoundDisabled = clip("buttonSoundDisabled");
    manager.piggyHitSounds = LoadList("piggyHitSounds", 3);
    manager.volcanoBulletSounds = LoadList("volcanoBulletSounds", 3);
    manager.bgMusic = LoadList("bgMusic", 4);
    manager.rpsSounds = LoadList("rpsSounds", 3);
    manager.oopsSounds = LoadList("oopsSounds", 2);
    manager.youWinSounds = LoadList("youWinSounds", 3);
    manager.landingPageSounds = LoadList("landingPageSounds", 4);
    manager.rpsSoundsAnim = LoadList("rpsSoundsAnim", 3);
    manager.tryAgainSound = clip("tryAgainSound");
    manager.stoneFallSound = clip("stoneFallSound");
    manager.stoneHitSound = clip("stoneHitSound");
    manager.enemyFallSound = clip("enemyFallSound");
    manager.piggyWinWalkSound = clip("piggyWinWalkSound");
    manager.piggyReachPrincessSound = clip("piggyReachPrincessSound");
    manager.rpsHandsSound = clip("rpsHandsSound");
    manager.starComingSound = clip("starComingSound");
    manager.starSparkleSound = clip("starSparkleSound");
    manager.clappingSound = clip("clappingSound");
    return object;
}
