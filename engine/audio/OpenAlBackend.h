#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>

class ClipStream;

// Plays through OpenAL Soft. Create it with Open(), which returns null when no device opens.
// Short clips are decoded into one buffer when first played; long ones (music) are streamed
// from their files through a small queue of buffers refilled every frame.
class OpenAlBackend final : public AudioBackend {
public:
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    int Start(const AudioClip& clip, bool loop, float volume, float pitch, const char* sourceName) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void Update() override;
    // A streamed clip is refilled a buffer at a time, while the others still play.
    std::optional<double> SecondsUntilRefill() const override;

    // Clips longer than this play from their files.
    static constexpr float kStreamedAboveSeconds = 8.0F;

private:
    struct Device;
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    unsigned BufferFor(const AudioClip& clip);

    std::unique_ptr<Device> device;
    // A voice at pitch 0 is held paused: OpenAL refuses that pitch, and time stands still.
    struct Voice {
        unsigned source = 0;
        float volume = 1.0F;
        float pitch = 1.0F;
        bool loop = false;
        bool paused = false;
        // Set for a streamed clip, with the buffers it cycles through.
        std::unique_ptr<ClipStream> stream;
        int channels = 1;
        int sampleRate = 0;
    };
    void Apply(const Voice& voice);
    void Refill(Voice& voice);
    static void Release(Voice& voice);

    std::map<const AudioClip*, unsigned> buffers;
    std::map<int, Voice> sources;
    int nextVoice = 1;
};
