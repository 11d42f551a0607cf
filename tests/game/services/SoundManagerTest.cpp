/*
 * Checks the global sound player through the audio system's record: a test calls the player and
 * then counts the play events for a clip name. The menu music, bgMusic_3, starts with the app, so
 * its count is already 1 when a test begins and later counts include that play. Volume and playing
 * state are read from the background music source.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/SoundManager.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Gathers the play events of one clip in the order they were recorded. The pointers lead into the
// audio system's record, so read them before more sounds are played.
std::vector<const AudioEvent*> Plays(std::string_view clip) {
    std::vector<const AudioEvent*> found;
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && event.clip == clip) found.push_back(&event);
    }
    return found;
}

// The landing sounds are a routine that runs over many frames, so a behaviour has to start it.
// This one does so as soon as it starts itself.
class LandingRunner final : public Behaviour {
public:
    void OnStart() override { StartRoutine(SoundManager::instance->PlayLandingPageSounds()); }
};
}  // namespace

TEST(SoundManager, ExistsAtStartUpAndPlaysTheMenuMusic) {
    TestApp app;
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_EQ(Plays("bgMusic_3").size(), 1U);
    EXPECT_TRUE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());
}

TEST(SoundManager, ASecondCopyRemovesItselfAndTheMusicGoesOn) {
    TestApp app;
    SoundManager* first = SoundManager::instance;
    // The scene's only content is a second sound manager. Two frames then give the load and the
    // copy's removal time to finish before anything is counted.
    SceneManager::Register("Again", [] { SoundManager::CreateWithContent(); });
    SceneManager::LoadScene("Again");
    app.StepFrames(2);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(GameObject::FindObjectsOfType<SoundManager>().size(), 1U);
    EXPECT_EQ(Plays("bgMusic_3").size(), 1U) << "the music was not restarted";
}

TEST(SoundManager, MenuMusicThatPlaysIsNotRestartedButStoppedMusicStartsAgain) {
    TestApp app;
    SoundManager& sounds = *SoundManager::instance;
    // Going by the counts, this call means "back to the menu music": it leaves that music alone
    // while it plays, and starts it again after the pause, which takes the count from 1 to 2.
    sounds.StopBgMusic();
    EXPECT_EQ(Plays("bgMusic_3").size(), 1U);
    sounds.PauseBgMusic();
    sounds.StopBgMusic();
    EXPECT_EQ(Plays("bgMusic_3").size(), 2U);
}

TEST(SoundManager, ThemeMusicRestartsEachTimeAndVolumeChangesOnlyByTheVolumeCalls) {
    TestApp app;
    SoundManager& sounds = *SoundManager::instance;
    Prefs::SetString("ThemeSelected", "Traps");
    sounds.LowerBgMusicVolume();
    // Two calls in a row give two plays of the same clip, unlike the menu music. The second play
    // still carries the 0.35 set before the theme changed.
    sounds.ChangeBgMusic();
    sounds.ChangeBgMusic();
    const auto plays = Plays("bgMusic_2");
    ASSERT_EQ(plays.size(), 2U);
    EXPECT_FLOAT_EQ(plays[1]->volume, 0.35F);
    sounds.StopBgMusic();
    EXPECT_EQ(Plays("bgMusic_3").size(), 2U) << "the menu tune replaces the theme tune at once";
    EXPECT_FLOAT_EQ(sounds.backgroundMusicPlayer->volume(), 0.35F);
    sounds.RaiseBgMusicVolume();
    EXPECT_FLOAT_EQ(sounds.backgroundMusicPlayer->volume(), 1.0F);
    Prefs::SetString("ThemeSelected", "Space");
    // StopBgMusic left bgMusic_3 in the source, so an unknown theme plays that clip for the third
    // time: start-up, menu tune, and now.
    sounds.ChangeBgMusic();
    EXPECT_EQ(Plays("bgMusic_3").size(), 3U) << "an unknown theme restarts the clip it had";
}

TEST(SoundManager, DuelHandSoundsPickByName) {
    TestApp app;
    SoundManager& sounds = *SoundManager::instance;
    // Rock and Paper have clips of their own. The other three names, the empty one included, share
    // the last clip, hence its 3 plays.
    for (const char* name : {"Rock", "Paper", "Scissors", "Lizard", ""}) sounds.PlayRPSSound(name);
    EXPECT_EQ(Plays("rpsSoundsAnim_0").size(), 1U);
    EXPECT_EQ(Plays("rpsSoundsAnim_1").size(), 1U);
    EXPECT_EQ(Plays("rpsSoundsAnim_2").size(), 3U);
}

TEST(SoundManager, LandingSoundsStartAtHalfASecondAndThenAtTheirTimes) {
    TestApp app;
    GameObject::Create("Menu").AddComponent<LandingRunner>();
    const double start = Time::Now();
    app.StepSeconds(4.0);
    // Start times in seconds from the creation of the runner, with gaps of 0.6, 1.2 and 0.7 s
    // after the first sound.
    const double expected[] = {0.5, 1.1, 2.3, 3.0};
    for (int i = 0; i < 4; ++i) {
        const auto plays = Plays("landingPageSounds_" + std::to_string(i));
        ASSERT_EQ(plays.size(), 1U) << i;
        // A sound can only start on a frame, so each may be off by a frame and a half at 60 frames
        // per second: 1.5 / 60 = 0.025 s.
        EXPECT_NEAR(plays[0]->gameTime - start, expected[i], 1.5 / 60.0) << i;
    }
}

TEST(SoundManager, EffectsAreOneShotsThatNeverCutTheMusic) {
    TestApp app;
    SoundManager& sounds = *SoundManager::instance;
    sounds.PlayButtonSound();
    sounds.PlayPiggyHitSounds();
    // The name counts from one and the list from zero, so this plays volcanoBulletSounds_2.
    sounds.PlayVoclanoBullet3();
    app.StepFrames(1);
    EXPECT_EQ(Plays("buttonSound").size(), 1U);
    EXPECT_EQ(Plays("volcanoBulletSounds_2").size(), 1U);
    EXPECT_TRUE(sounds.backgroundMusicPlayer->IsPlaying());
}
