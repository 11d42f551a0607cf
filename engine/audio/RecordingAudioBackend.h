#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

// One thing that happened to a sound.
struct AudioEvent {
    enum class eKind { PLAY, PAUSE, RESUME, STOP, VOLUME };
    eKind kind = eKind::PLAY;
    std::string clip;
    std::string source;
    double realTime = 0.0;
    double gameTime = 0.0;
    float volume = 1.0F;
    float pitch = 1.0F;
    bool loop = false;
};

// Plays nothing but keeps time like a device: a voice plays for its clip's length (scaled by
// its pitch) unless it loops, pauses or stops. With recording on, every call is listed.
class RecordingAudioBackend final : public AudioBackend {
public:
    explicit RecordingAudioBackend(bool keepEvents) : recording(keepEvents) {}

    int Start(const AudioClip& clip, bool loop, float volume, float pitch, const char* sourceName) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Update() override;

    const std::vector<AudioEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

private:
    struct Voice {
        std::string clip;
        std::string source;
        float length = 0.0F;
        bool loop = false;
        float volume = 1.0F;
        float pitch = 1.0F;
        double playedSeconds = 0.0;
        double resumedAt = 0.0;
        bool paused = false;
    };
    double Played(const Voice& voice) const;
    void Note(AudioEvent::eKind kind, const Voice& voice);

    bool recording;
    int nextVoice = 1;
    std::map<int, Voice> voices;
    std::vector<AudioEvent> events;
};
