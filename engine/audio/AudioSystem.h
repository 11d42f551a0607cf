#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/EngineSystem.h"

#include <memory>
#include <vector>

class AudioBackend;

// Owns the backend every AudioSource plays through.
class AudioSystem final : public EngineSystem {
public:
    // A device when one opens (one log line and silence otherwise), or the recording
    // backend, which tests and headless runs use so that no device is ever opened.
    static void Install(bool recording);
    static AudioBackend& Backend();
    // Every sound event since the last reset, when the recording backend is in use.
    static const std::vector<AudioEvent>& Recorded();
    static void ClearRecorded();
    // The player's switches: every source plays at its own volume times its channel's (1 at
    // start). A change reaches what already plays at once.
    static void SetChannelVolume(eAudioChannel channel, float volume);
    static float ChannelVolume(eAudioChannel channel);

    void AfterLateUpdate() override;
    std::optional<double> SecondsUntilDue() const override;
};
