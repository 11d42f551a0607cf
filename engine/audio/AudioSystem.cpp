#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
struct AudioState {
    AudioSystem audioSystem;
    std::unique_ptr<AudioBackend> backend;
    RecordingAudioBackend* recorder = nullptr;
};
EngineState<AudioState> audio;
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
    if (!audio->backend) UseRecorder(false);
    return *audio->backend;
}

const std::vector<AudioEvent>& AudioSystem::Recorded() {
    return audio->recorder != nullptr ? audio->recorder->Events() : kNoEvents;
}

void AudioSystem::ClearRecorded() {
    if (audio->recorder != nullptr) audio->recorder->ClearEvents();
}

void AudioSystem::AfterLateUpdate() { Backend().Update(); }
