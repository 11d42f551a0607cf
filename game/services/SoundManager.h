#pragma once

#include "game/services/SoundPlayer.h"

#include <string_view>
#include <vector>

// The one global sound player: the background music and every shared effect. It survives
// scene loads; a second copy removes itself. Effects are one-shots on the effects player
// (audioSource), so they overlap and never cut the music.
class SoundManager final : public SoundPlayer<SoundManager> {
public:
    AudioSource* backgroundMusicPlayer = nullptr;
    AudioClip* landingSound = nullptr;
    AudioClip* enemyPopInSound = nullptr;
    AudioClip* piggyPopInSound = nullptr;
    AudioClip* piggyTurnSound = nullptr;
    AudioClip* endReachSound = nullptr;
    AudioClip* endPiggyWalk = nullptr;
    AudioClip* endEnemyWalk = nullptr;
    AudioClip* cameraSlide = nullptr;
    AudioClip* buttonSound = nullptr;
    AudioClip* buttonSoundDisabled = nullptr;
    std::vector<AudioClip*> piggyHitSounds;
    std::vector<AudioClip*> volcanoBulletSounds;
    std::vector<AudioClip*> bgMusic;
    std::vector<AudioClip*> rpsSounds;
    std::vector<AudioClip*> oopsSounds;
    std::vector<AudioClip*> youWinSounds;
    std::vector<AudioClip*> landingPageSounds;
    std::vector<AudioClip*> rpsSoundsAnim;
    AudioClip* tryAgainSound = nullptr;
    AudioClip* stoneFallSound = nullptr;
    AudioClip* stoneHitSound = nullptr;
    AudioClip* enemyFallSound = nullptr;
    AudioClip* piggyWinWalkSound = nullptr;
    AudioClip* piggyReachPrincessSound = nullptr;
    AudioClip* rpsHandsSound = nullptr;
    AudioClip* starComingSound = nullptr;
    AudioClip* starSparkleSound = nullptr;
    AudioClip* clappingSound = nullptr;
    AudioClip* restSound = nullptr;

    void OnCreate() override;

    // Puts the menu music on; a menu music that already plays goes on undisturbed.
    void StopBgMusic();
    void PauseBgMusic();
    // Starts the music of the theme in "ThemeSelected" from its beginning.
    void ChangeBgMusic();
    void LowerBgMusicVolume();
    void RaiseBgMusicVolume();
    // The main menu's landing sounds as a routine for the caller to run (it ends with them).
    Routine PlayLandingPageSounds();

    void PlayButtonSound();
    void PlayButtonSoundDisabled();
    void PlayCameraSlideSound();
    void PlayPiggyPopInSound();
    void PlayEnemyPopInSound();
    void PlayPiggyTurnSound();
    void PlayEndReachSound();
    void PlayPiggyHitSounds();
    void PlayVoclanoBullet1();
    void PlayVoclanoBullet2();
    void PlayVoclanoBullet3();
    void PlayEndPiggyWalk();
    void PlayEndEnemyWalk();
    void PlayStoneFallSound();
    void PlayStoneHitSound();
    void PlayEnemyFallSound();
    void PlayPiggyWinWalkSound();
    void PlayPiggyReachPrincessSound();
    void PlayRockSound();
    void PlayPaperSound();
    void PlayScissorsSound();
    void PlayRPSHandsSound();
    void PlayRPSSound(std::string_view rps);
    void PlayYouWinSound();
    void PlayOopsSound();
    void PlayTryAgainSound();
    void PlayStarComingSound();
    void PlayStarSparkleSound();
    void PlayClappingSound();
    void PlayLandingSound();
    // The rest screen's soft lullaby, once the day's play time is used.
    void PlayRestSound();

    // Builds the sound manager's object with every clip of content/sounds/global.
    static GameObject& CreateWithContent();
};
