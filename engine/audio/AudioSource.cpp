/*
 * Plays sound for an object through the shared backend, keeping one main voice and a list of
 * one-shot voices. Voice 0 means there is no main voice. Pausing, resuming and stopping act on the
 * main voice alone, while disabling the component silences everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

#include <algorithm>

void AudioSource::SetVolume(float volume) {
    volumeValue = std::clamp(volume, 0.0F, 1.0F);
    if (voice != 0) AudioSystem::Backend().SetVolume(voice, Audible(1.0F));
}

// A source at 0.5, a one-shot scale of 0.8 and a channel at 0.5 give 0.2.
float AudioSource::Audible(float volumeScale) const {
    return volumeValue * volumeScale * AudioSystem::ChannelVolume(channel);
}

void AudioSource::RefreshVolume() {
    AudioBackend& backend = AudioSystem::Backend();
    if (voice != 0) backend.SetVolume(voice, Audible(1.0F));
    for (const OneShot& shot : oneShots) {
        // Finished one-shots stay listed until the next PlayOneShot, so their voices are checked
        // first.
        if (backend.IsPlaying(shot.voice)) backend.SetVolume(shot.voice, Audible(shot.volumeScale));
    }
}

void AudioSource::SetPitch(float pitch) {
    pitchValue = pitch;
    if (voice != 0) AudioSystem::Backend().SetPitch(voice, pitchValue);
}

void AudioSource::Play() {
    // Also clears the paused flag, so playing after a pause starts afresh.
    Stop();
    if (clip == nullptr) return;
    voice = AudioSystem::Backend().Start(*clip, loop, Audible(1.0F), pitchValue, gameObject().name().c_str());
}

void AudioSource::Pause() {
    if (voice == 0 || paused) return;
    AudioSystem::Backend().Pause(voice);
    paused = true;
}

void AudioSource::UnPause() {
    if (voice == 0 || !paused) return;
    AudioSystem::Backend().Resume(voice);
    paused = false;
}

void AudioSource::Stop() {
    if (voice != 0) AudioSystem::Backend().Stop(voice);
    voice = 0;
    paused = false;
}

// The voice number outlives the sound, so the backend has to say whether it still runs.
bool AudioSource::IsPlaying() const { return voice != 0 && AudioSystem::Backend().IsPlaying(voice); }

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr || !IsActiveAndEnabled()) return;
    AudioBackend& backend = AudioSystem::Backend();
    // Drops finished voices here, which keeps the list from growing with every shot.
    std::erase_if(oneShots, [&backend](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    oneShots.push_back(
        {backend.Start(*oneShot, false, Audible(volumeScale), pitchValue, gameObject().name().c_str()),
         volumeScale});
}

void AudioSource::OnEnable() {
    // Runs on every enabling, so switching the object off and on starts the clip again.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (const OneShot& shot : oneShots) AudioSystem::Backend().Stop(shot.voice);
    oneShots.clear();
}
