/*
 * Plays clips through OpenAL sources, one per voice, under ids that count up from 1. Start turns
 * the clip into a cached 16-bit buffer, makes a source for it and stores a Voice. The setters
 * change that stored Voice and let Apply bring the source in line. Update removes voices whose
 * source has stopped, and Start runs it first so that finished sounds do not count towards the
 * voice limit. An id that is no longer in the map is ignored, so callers may hold on to old ones.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// Defined here so that the header needs no OpenAL includes.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {
// More voices than this at once are not worth hearing; the oldest one-shots make room.
constexpr std::size_t kMaxVoices = 48;

}  // namespace

// Pauses or resumes only when the state OpenAL reports disagrees with the stored one. A stopped
// source is left alone, so changing the volume cannot restart a finished sound. A voice is held
// for either of two reasons, and both must be gone before it runs on.
void OpenAlBackend::Apply(const Voice& voice) {
    alSourcef(voice.source, AL_GAIN, std::max(0.0F, voice.volume));
    if (voice.pitch > 0.0F) alSourcef(voice.source, AL_PITCH, voice.pitch);
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    const bool held = voice.paused || voice.pitch <= 0.0F;
    if (held && state == AL_PLAYING) alSourcePause(voice.source);
    if (!held && state == AL_PAUSED) alSourcePlay(voice.source);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device == nullptr) return nullptr;
    device->context = alcCreateContext(device->device, nullptr);
    if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) {
        // A device cannot be closed while it still has a context, so the context goes first.
        if (device->context != nullptr) alcDestroyContext(device->context);
        alcCloseDevice(device->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> openedDevice) : device(std::move(openedDevice)) {}

OpenAlBackend::~OpenAlBackend() {
    // Sources go before buffers, because OpenAL will not delete a buffer that a source still uses.
    // For the same reason the context is destroyed before the device closes.
    for (const auto& [id, voice] : sources) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->device);
}

// Converts a clip on its first use only. The clip's address is the key, and the buffer stays until
// the destructor.
unsigned OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    std::vector<std::int16_t> pcm(clip.samples().size());
    // The cast cuts the fraction: a sample of 0.5 gives 16383.5 and is stored as 16383, while 1
    // and -1 give 32767 and -32767.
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
    if (sources.size() >= kMaxVoices) {
        // The oldest one-shot makes room; looping music is never cut for an effect.
        const auto oldest =
            std::find_if(sources.begin(), sources.end(), [](const auto& e) { return !e.second.loop; });
        // Ids only grow and the map is sorted by id, so the first voice that does not loop is the
        // oldest such one. When all of them loop, the map's first entry goes instead.
        Stop(oldest != sources.end() ? oldest->first : sources.begin()->first);
    }
    ALuint source = 0;
    alGenSources(1, &source);
    // Ids start at 1, so 0 can tell the caller that no voice was made.
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    const Voice voice{source, volume, pitch, loop, false};
    alSourcef(source, AL_GAIN, std::max(0.0F, volume));
    alSourcef(source, AL_PITCH, pitch > 0.0F ? pitch : 1.0F);
    alSourcePlay(source);
    // Must follow alSourcePlay, since Apply only pauses a source that is already playing. A voice
    // started at pitch 0 is held here and runs on once its pitch rises.
    Apply(voice);
    const int id = nextVoice++;
    sources.emplace(id, voice);
    return id;
}

void OpenAlBackend::SetVolume(int voice, float volume) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        found->second.volume = volume;
        Apply(found->second);
    }
}

void OpenAlBackend::SetPitch(int voice, float pitch) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        found->second.pitch = pitch;
        Apply(found->second);
    }
}

void OpenAlBackend::Pause(int voice) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        found->second.paused = true;
        Apply(found->second);
    }
}

void OpenAlBackend::Resume(int voice) {
    if (const auto found = sources.find(voice); found != sources.end()) {
        found->second.paused = false;
        Apply(found->second);
    }
}

void OpenAlBackend::Stop(int voice) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alSourceStop(found->second.source);
    alDeleteSources(1, &found->second.source);
    sources.erase(found);
}

bool OpenAlBackend::IsPlaying(int voice) const {
    const auto found = sources.find(voice);
    if (found == sources.end()) return false;
    if (found->second.paused) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    // A source held only by its pitch still counts as playing, because nobody has paused it.
    return state == AL_PLAYING || (state == AL_PAUSED && found->second.pitch <= 0.0F);
}

void OpenAlBackend::Update() {
    for (auto it = sources.begin(); it != sources.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        // Paused sources report AL_PAUSED and so keep their voice.
        if (state == AL_STOPPED) {
            alDeleteSources(1, &it->second.source);
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
}
