/*
 * Plays clips through AudioSource components and checks them in two ways: by the source's own
 * state, and by the list of events AudioSystem records. That list is shared by all sources and
 * kept in the order of the calls, so a test that indexes it or counts it clears it first. Time
 * passes only when the app is stepped, and clip lengths decide how far. The last test looks at
 * AudioClip alone, its decoded samples and its answer to a missing file.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
// Each source gets an object of its own, whose name is what recorded events carry as their source.
AudioSource& MakeSource(const char* name) { return GameObject::Create(name).AddComponent<AudioSource>(); }
}  // namespace

TEST(AudioSource, OneShotsAreRecordedWithTheirVolumeAndOverlapTheMusic) {
    EngineTestApp app;
    AudioSystem::ClearRecorded();
    AudioSource& music = MakeSource("Music");
    music.clip = AudioClip::Load("global/bgMusic_3");
    ASSERT_NE(music.clip, nullptr);
    music.loop = true;
    music.Play();
    AudioSource& effects = MakeSource("Effects");
    effects.SetVolume(0.8F);
    // The factor given here multiplies the source's volume, 0.8 * 0.5 = 0.4; the call below gives
    // none and plays at the full 0.8.
    effects.PlayOneShot(AudioClip::Load("global/buttonSound"), 0.5F);
    effects.PlayOneShot(AudioClip::Load("global/buttonSound"));
    app.StepFrames(1);
    EXPECT_TRUE(music.IsPlaying()) << "one-shots never cut the music";
    const auto& events = AudioSystem::Recorded();
    // One event for the music and one for each one-shot, in the order they were played.
    ASSERT_EQ(events.size(), 3U);
    // Events name a clip without the folder it was loaded from.
    EXPECT_EQ(events[0].clip, "bgMusic_3");
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].clip, "buttonSound");
    EXPECT_EQ(events[1].source, "Effects");
    EXPECT_FLOAT_EQ(events[1].volume, 0.4F);
    EXPECT_FLOAT_EQ(events[2].volume, 0.8F);
}

TEST(AudioSource, AClipPlayedForTheFirstTimeSoundsInThatFrame) {
    EngineTestApp app;
    // Moves the clock on first, so that the time recorded for the sound is compared with a running
    // clock and not with its start.
    app.StepFrames(3);
    AudioSystem::ClearRecorded();
    AudioSource& source = MakeSource("Voice");
    source.clip = AudioClip::Load("global/stoneHitSound");
    ASSERT_NE(source.clip, nullptr);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // No frame has been stepped since Play, so the event must have been recorded by the call
    // itself.
    ASSERT_EQ(AudioSystem::Recorded().size(), 1U);
    EXPECT_DOUBLE_EQ(AudioSystem::Recorded()[0].realTime, Time::UnscaledNow());
    app.StepSeconds(source.clip->length() * 0.5);
    EXPECT_TRUE(source.IsPlaying()) << "the clip's length is known without decoding it";
    // Together with the half length above this makes one and a half lengths, past the end of a
    // clip that does not loop.
    app.StepSeconds(source.clip->length());
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, APausedSourceStaysPausedAndResumesWhereItWas) {
    EngineTestApp app;
    AudioSource& source = MakeSource("Voice");
    source.clip = AudioClip::Load("global/endReachSound");
    ASSERT_NE(source.clip, nullptr);
    source.Play();
    app.StepSeconds(0.5);
    source.Pause();
    app.StepSeconds(5.0);
    // A paused source does not count as playing; the two states are told apart by IsPaused.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying()) << "half a second of the clip remains";
    // What remains is less than the whole clip, so stepping its full length is sure to reach the
    // end.
    app.StepSeconds(source.clip->length());
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, SoundGoesOnWhileTheGameIsPaused) {
    EngineTestApp app;
    AudioSource& source = MakeSource("Music");
    source.clip = AudioClip::Load("global/bgMusic_0");
    source.Play();
    // Stops game time only; the source has to keep going by unscaled time.
    Time::SetTimeScale(0.0F);
    app.StepSeconds(1.0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSource, DestroyingTheObjectStopsItsSounds) {
    EngineTestApp app;
    AudioSource& source = MakeSource("Gone");
    source.clip = AudioClip::Load("global/bgMusic_1");
    // A looping clip cannot run out by itself, so the stop event at the end of the list must come
    // from the destruction.
    source.loop = true;
    source.Play();
    GameObject::Destroy(source.gameObject());
    app.StepFrames(1);
    EXPECT_EQ(AudioSystem::Recorded().back().kind, AudioEvent::eKind::STOP);
}

TEST(AudioClip, DecodesVorbisWithinFullScaleAndRefusesAMissingFile) {
    EngineTestApp app;
    const AudioClip* music = AudioClip::Load("global/bgMusic_2");
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->length(), 10.0F);
    float peak = 0.0F;
    // Takes the largest absolute sample: above 1 it would be outside full scale, and near 0 the
    // decoder would have produced silence.
    for (float sample : music->Decode()) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 1.0F);
    EXPECT_GT(peak, 0.1F) << "not silence";
    // A missing file gives a null pointer and a line in the log, so callers have to check the
    // result before using it.
    EXPECT_EQ(AudioClip::Load("global/noSuchSound"), nullptr);
    EXPECT_TRUE(EngineTestApp::LogContains("Cannot read sound"));
}
