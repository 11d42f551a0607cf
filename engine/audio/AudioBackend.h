#pragma once

#include <optional>

class AudioClip;

// Where sound goes: a device, a recording for tests, or nowhere. Voices are numbered from 1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Start(const AudioClip& clip, bool loop, float volume, float pitch,
                      const char* sourceName) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Once a frame: frees the voices that have finished.
    virtual void Update() {}
    // Real seconds until Update is next needed to keep a streamed clip playing; none when
    // nothing streams.
    virtual std::optional<double> SecondsUntilRefill() const { return std::nullopt; }
};
