/*
 * Chooses where sound goes and holds the volume of each channel. Install takes the recorder, a
 * real device or, failing that, a recorder that keeps no events and so serves as silence. Sources
 * reach the backend through Backend and multiply in their channel's volume themselves. The backend
 * is updated once a frame, after the late updates.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>

namespace {
struct AudioState {
    AudioSystem audioSystem;
    std::unique_ptr<AudioBackend> backend;
    // Points into the backend without owning it, and is set only while events are kept.
    RecordingAudioBackend* recorder = nullptr;
    // Indexed by eAudioChannel, so a new channel needs another entry here.
    std::array<float, 2> channelVolumes{1.0F, 1.0F};
};
EngineState<AudioState> audio;
// Gives Recorded something to refer to when no events are kept.
const std::vector<AudioEvent> kNoEvents;

void UseRecorder(bool keepEvents) {
    auto recording = std::make_unique<RecordingAudioBackend>(keepEvents);
    audio->recorder = keepEvents ? recording.get() : nullptr;
    audio->backend = std::move(recording);
}
}  // namespace

void AudioSystem::Install(bool recording) {
    World::AddSystem(audio->audioSystem);
    if (recording) {
        UseRecorder(true);
        return;
    }
    if (std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open()) {
        audio->recorder = nullptr;
        audio->backend = std::move(device);
        return;
    }
    Log::Info("No sound device could be opened; the game goes on silently");
    UseRecorder(false);
}

AudioBackend& AudioSystem::Backend() {
    // Lets sources work even before Install has run, in silence.
    if (!audio->backend) UseRecorder(false);
    return *audio->backend;
}

const std::vector<AudioEvent>& AudioSystem::Recorded() {
    return audio->recorder != nullptr ? audio->recorder->Events() : kNoEvents;
}

void AudioSystem::ClearRecorded() {
    if (audio->recorder != nullptr) audio->recorder->ClearEvents();
}

void AudioSystem::SetChannelVolume(eAudioChannel channel, float volume) {
    float& stored = audio->channelVolumes[static_cast<std::size_t>(channel)];
    const float clamped = std::clamp(volume, 0.0F, 1.0F);
    // An unchanged volume spares the search through all sources.
    if (stored == clamped) return;
    // Must be stored before the refresh, because each source reads it back through ChannelVolume.
    stored = clamped;
    for (AudioSource* source : GameObject::FindObjectsOfType<AudioSource>()) {
        if (source->channel == channel) source->RefreshVolume();
    }
}

float AudioSystem::ChannelVolume(eAudioChannel channel) {
    return audio->channelVolumes[static_cast<std::size_t>(channel)];
}

void AudioSystem::AfterLateUpdate() { Backend().Update(); }

std::optional<double> AudioSystem::SecondsUntilDue() const { return Backend().SecondsUntilRefill(); }
