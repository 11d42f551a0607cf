/*
 * Chooses the one backend that all sound goes through and passes the frame's update on to it.
 * Install tries the device and falls back to a recorder that keeps no events. Backend creates the
 * same silent recorder on demand, so a caller gets a valid reference even before Install.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
AudioSystem audioSystem;
std::unique_ptr<AudioBackend> backend;
// Does not own anything: it points into backend while that is a recorder which keeps events, and
// is null otherwise. Both must change together.
RecordingAudioBackend* recorder = nullptr;
const std::vector<AudioEvent> kNoEvents;

void UseRecorder(bool keepEvents) {
    auto recording = std::make_unique<RecordingAudioBackend>(keepEvents);
    recorder = keepEvents ? recording.get() : nullptr;
    backend = std::move(recording);
}
}  // namespace

void AudioSystem::Install(bool recording) {
    World::AddSystem(audioSystem);
    if (recording) {
        UseRecorder(true);
        return;
    }
    if (std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open()) {
        recorder = nullptr;
        backend = std::move(device);
        return;
    }
    Log::Info("No sound device could be opened; the game goes on silently");
    UseRecorder(false);
}

AudioBackend& AudioSystem::Backend() {
    if (!backend) UseRecorder(false);
    return *backend;
}

const std::vector<AudioEvent>& AudioSystem::Recorded() {
    return recorder != nullptr ? recorder->Events() : kNoEvents;
}

void AudioSystem::ClearRecorded() {
    if (recorder != nullptr) recorder->ClearEvents();
}

void AudioSystem::AfterLateUpdate() { Backend().Update(); }

// Only an event-keeping recorder is replaced; an open device stays open.
void AudioSystem::Reset() {
    // The objects that held sources are gone by now; a fresh recorder starts the next run.
    if (recorder != nullptr) UseRecorder(true);
}
