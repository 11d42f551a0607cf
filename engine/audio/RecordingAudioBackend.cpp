/*
 * Simulates playback by arithmetic on the unscaled clock. Each voice stores the clip seconds
 * played up to its last change and the moment it last began to run; Played adds the stretch since
 * then. Whatever changes the pitch or pauses a voice must therefore store the elapsed part first.
 * Changes of state pass through Note, which drops them unless recording is on.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

int RecordingAudioBackend::Start(const AudioClip& clip, bool loop, float volume, float pitch,
                                 const char* sourceName) {
    const int id = nextVoice++;
    Voice voice{clip.name(), sourceName, clip.length(), loop, volume, pitch, 0.0, Time::UnscaledNow(), false};
    // Noted before the move below, which takes the voice's strings away.
    Note(AudioEvent::eKind::PLAY, voice);
    voices.emplace(id, std::move(voice));
    return id;
}

void RecordingAudioBackend::SetVolume(int voice, float volume) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.volume = volume;
        Note(AudioEvent::eKind::VOLUME, found->second);
    }
}

void RecordingAudioBackend::SetPitch(int voice, float pitch) {
    if (auto found = voices.find(voice); found != voices.end()) {
        // The time so far is settled at the old pitch; setting the new pitch first would count the
        // past at the wrong speed.
        found->second.playedSeconds = Played(found->second);
        found->second.resumedAt = Time::UnscaledNow();
        found->second.pitch = pitch;
    }
}

void RecordingAudioBackend::Pause(int voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || found->second.paused) return;
    // Has to come before the flag is set, since Played ignores the running stretch of a paused
    // voice.
    found->second.playedSeconds = Played(found->second);
    found->second.paused = true;
    Note(AudioEvent::eKind::PAUSE, found->second);
}

void RecordingAudioBackend::Resume(int voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || !found->second.paused) return;
    found->second.paused = false;
    // Restarting the stretch here keeps the pause itself out of the played time.
    found->second.resumedAt = Time::UnscaledNow();
    Note(AudioEvent::eKind::RESUME, found->second);
}

void RecordingAudioBackend::Stop(int voice) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    Note(AudioEvent::eKind::STOP, found->second);
    voices.erase(found);
}

// Counts clip seconds: with 1 s stored, resumed at 10 and at pitch 2, a voice has played 1 + (13 -
// 10) * 2 = 7 s at time 13.
double RecordingAudioBackend::Played(const Voice& voice) const {
    if (voice.paused) return voice.playedSeconds;
    return voice.playedSeconds + (Time::UnscaledNow() - voice.resumedAt) * voice.pitch;
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
    const auto found = voices.find(voice);
    if (found == voices.end() || found->second.paused) return false;
    return found->second.loop || Played(found->second) < found->second.length;
}

void RecordingAudioBackend::Update() {
    std::erase_if(voices, [this](const auto& entry) {
        const Voice& voice = entry.second;
        // A voice that runs out is removed without a STOP event.
        return !voice.paused && !voice.loop && Played(voice) >= voice.length;
    });
}

void RecordingAudioBackend::Note(AudioEvent::eKind kind, const Voice& voice) {
    if (!recording) return;
    events.push_back({kind, voice.clip, voice.source, Time::UnscaledNow(), Time::Now(), voice.volume,
                      voice.pitch, voice.loop});
}
