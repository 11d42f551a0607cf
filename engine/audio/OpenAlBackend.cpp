#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {
// More voices than this at once are not worth hearing; the oldest one-shots make room.
constexpr std::size_t kMaxVoices = 48;

// Pitch 0 means silence; OpenAL refuses a pitch of 0.
void ApplyPitchAndVolume(ALuint source, float volume, float pitch) {
    alSourcef(source, AL_GAIN, pitch > 0.0F ? std::max(0.0F, volume) : 0.0F);
    alSourcef(source, AL_PITCH, pitch > 0.0F ? pitch : 1.0F);
}
}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device == nullptr) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) {
        if (device->context != nullptr) alcDestroyContext(device->context);
        alcCloseDevice(device->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> openedDevice) : device(std::move(openedDevice)) {}

OpenAlBackend::~OpenAlBackend() {
    for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->device);
}

unsigned OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    std::vector<std::int16_t> pcm(clip.samples().size());
    std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(),
                   [](float sample) { return static_cast<std::int16_t>(sample * 32767.0F); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate());
    buffers.emplace(&clip, buffer);
    return buffer;
}

int OpenAlBackend::Start(const AudioClip& clip, bool loop, float volume, float pitch,
                         const char* /*sourceName*/) {
    Update();
    if (sources.size() >= kMaxVoices) Stop(sources.begin()->first);
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    ApplyPitchAndVolume(source, volume, pitch);
    alSourcePlay(source);
    const int voice = nextVoice++;
    sources.emplace(voice, source);
    return voice;
}

void OpenAlBackend::SetVolume(int voice, float volume) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        alSourcef(found->second, AL_GAIN, std::max(0.0F, volume));
    }
}

void OpenAlBackend::SetPitch(int voice, float pitch) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        float volume = 1.0F;
        alGetSourcef(found->second, AL_GAIN, &volume);
        ApplyPitchAndVolume(found->second, volume, pitch);
    }
}

void OpenAlBackend::Pause(int voice) {
    if (const auto found = sources.find(voice); found != sources.end()) alSourcePause(found->second);
}

void OpenAlBackend::Resume(int voice) {
    if (const auto found = sources.find(voice); found != sources.end()) alSourcePlay(found->second);
}

void OpenAlBackend::Stop(int voice) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alSourceStop(found->second);
    alDeleteSources(1, &found->second);
    sources.erase(found);
}

bool OpenAlBackend::IsPlaying(int voice) const {
    const auto found = sources.find(voice);
    if (found == sources.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(found->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::Update() {
    for (auto it = sources.begin(); it != sources.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            alDeleteSources(1, &it->second);
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
}
