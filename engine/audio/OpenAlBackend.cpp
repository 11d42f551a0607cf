/*
 * Turns voice numbers into OpenAL sources. Start makes a source and gives it either a whole
 * decoded buffer, shared by every voice of that clip, or a stream whose queue Refill tops up. The
 * setters store the wanted volume, pitch or pause in the voice, and Apply brings the source in
 * line with it. Update has to run regularly: it refills streams, restarts those that ran dry and
 * drops voices that have ended. Stop, Update and the destructor all free a voice through Release,
 * which leaves the map entry to its caller.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {
// More voices than this at once are not worth hearing; the oldest one-shots make room.
constexpr std::size_t kMaxVoices = 48;
// A streamed voice keeps this many buffers queued, each a quarter of a second or so: enough
// to ride over a slow frame, small enough to hold little memory.
constexpr int kStreamBuffers = 4;
constexpr std::size_t kStreamBufferFrames = 11025;

ALenum FormatOf(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// Samples must lie between -1 and 1, or the product does not fit in 16 bits; ClipStream clamps for
// this. The cast cuts towards zero: 0.5 gives 16383.5 and becomes 16383.
std::vector<std::int16_t> ToPcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return static_cast<std::int16_t>(sample * 32767.0F); });
    return pcm;
}

// Fills one buffer from the stream; false when the stream had nothing left.
bool FillBuffer(ALuint buffer, ClipStream& stream, bool loop, int channels, int sampleRate) {
    std::vector<float> samples(kStreamBufferFrames * static_cast<std::size_t>(channels));
    const std::size_t frames = stream.Read(samples.data(), kStreamBufferFrames, loop);
    if (frames == 0) return false;
    // The last piece of a stream may be short; trimming it keeps the unread rest of the vector
    // from playing as silence.
    samples.resize(frames * static_cast<std::size_t>(channels));
    const std::vector<std::int16_t> pcm = ToPcm(samples);
    alBufferData(buffer, FormatOf(channels), pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sampleRate);
    return true;
}

}  // namespace

// Can be called again at any time, as it compares the wanted state with the actual one. It pauses
// only a playing source and restarts only a paused one, so a source that has stopped is never
// played again from here. The pause flag and a pitch of zero or less hold the voice independently:
// Resume at pitch 0 stays silent until SetPitch raises it.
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
        if (device->context != nullptr) alcDestroyContext(device->context);
        alcCloseDevice(device->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> openedDevice) : device(std::move(openedDevice)) {}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, so the sources
// go first. Both need the context, which must no longer be current when it is destroyed, and the
// device closes last.
OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, voice] : sources) Release(voice);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->device);
}

// Buffers are found by the clip's address, not its content, and stay until the backend is
// destroyed, so a clip is decoded once however often it plays.
unsigned OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (const auto found = buffers.find(&clip); found != buffers.end()) return found->second;
    // Decoded in the frame that first plays the clip, so that it sounds in that frame.
    const std::vector<std::int16_t> pcm = ToPcm(clip.Decode());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, FormatOf(clip.channels()), pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate());
    buffers.emplace(&clip, buffer);
    return buffer;
}

int OpenAlBackend::Start(const AudioClip& clip, bool loop, float volume, float pitch,
                         const char* /*sourceName*/) {
    // Drops voices that have already ended, so that they do not count towards the limit below.
    Update();
    if (sources.size() >= kMaxVoices) {
        // The oldest one-shot makes room; looping music is never cut for an effect.
        const auto oldest =
            std::find_if(sources.begin(), sources.end(), [](const auto& e) { return !e.second.loop; });
        // Numbers only grow and the map is sorted by them, so the first match is the voice started
        // longest ago.
        Stop(oldest != sources.end() ? oldest->first : sources.begin()->first);
    }
    ALuint source = 0;
    alGenSources(1, &source);
    // Voice numbers start at 1, which leaves 0 to mean that nothing was started.
    if (alGetError() != AL_NO_ERROR) return 0;
    Voice voice{source, volume, pitch, loop, false, nullptr, clip.channels(), clip.sampleRate()};
    if (clip.length() > kStreamedAboveSeconds) {
        // The stream loops by itself, so that the seam has no gap.
        voice.stream = std::make_unique<ClipStream>(clip);
        // OpenAL never marks the buffers of a looping source as processed, so Refill would get
        // none back.
        alSourcei(source, AL_LOOPING, AL_FALSE);
        // Has to come before the play call: a source played with an empty queue stops at once.
        Refill(voice);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    alSourcef(source, AL_GAIN, std::max(0.0F, volume));
    alSourcef(source, AL_PITCH, pitch > 0.0F ? pitch : 1.0F);
    alSourcePlay(source);
    // Must follow the play call, since Apply pauses only a playing source. A voice started at
    // pitch 0 is therefore played at pitch 1 and paused at once, ready for SetPitch to let it go.
    Apply(voice);
    const int id = nextVoice++;
    sources.emplace(id, std::move(voice));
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
    Release(found->second);
    sources.erase(found);
}

bool OpenAlBackend::IsPlaying(int voice) const {
    const auto found = sources.find(voice);
    if (found == sources.end()) return false;
    if (found->second.paused) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    // A stream that ran dry for a moment stops its source until the next refill.
    const bool streaming = found->second.stream && !found->second.stream->Finished();
    // A voice held by its pitch still counts as playing, unlike one held by Pause.
    return state == AL_PLAYING || streaming || (state == AL_PAUSED && found->second.pitch <= 0.0F);
}

// Takes back the played buffers and fills them again. The queued count includes the processed
// ones, so it must be read before they are unqueued: with 4 queued and 1 processed nothing is
// missing and the one buffer is reused, while a new voice with 0 queued gets 4 fresh ones. Once
// the stream has ended, buffers that get no data are deleted and the queue shrinks to nothing.
void OpenAlBackend::Refill(Voice& voice) {
    ALint processed = 0;
    ALint queued = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    std::vector<ALuint> free(static_cast<std::size_t>(processed));
    if (processed > 0) alSourceUnqueueBuffers(voice.source, processed, free.data());
    for (ALint missing = kStreamBuffers - queued; missing > 0; --missing) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        free.push_back(buffer);
    }
    for (ALuint buffer : free) {
        if (!FillBuffer(buffer, *voice.stream, voice.loop, voice.channels, voice.sampleRate)) {
            alDeleteBuffers(1, &buffer);
            continue;
        }
        alSourceQueueBuffers(voice.source, 1, &buffer);
    }
}

void OpenAlBackend::Release(Voice& voice) {
    // Stopping marks all queued buffers as processed, and only processed buffers can be unqueued.
    // A streamed voice owns its buffers and deletes them here; the buffer of a short clip belongs
    // to the shared map and stays.
    alSourceStop(voice.source);
    if (voice.stream) {
        ALint queued = 0;
        alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
        std::vector<ALuint> held(static_cast<std::size_t>(queued));
        if (queued > 0) alSourceUnqueueBuffers(voice.source, queued, held.data());
        alDeleteBuffers(queued, held.data());
    }
    alDeleteSources(1, &voice.source);
}

// Gives the length of one buffer for the stream with the highest sample rate, not the time left in
// its queue: 11025 frames last 0.25 s at 44100 Hz and 0.5 s at 22050 Hz, so with both playing the
// answer is 0.25. Empty when no unpaused stream exists.
std::optional<double> OpenAlBackend::SecondsUntilRefill() const {
    std::optional<double> soonest;
    for (const auto& [number, voice] : sources) {
        if (!voice.stream || voice.paused || voice.sampleRate <= 0) continue;
        const double buffer = static_cast<double>(kStreamBufferFrames) / voice.sampleRate;
        if (!soonest || buffer < *soonest) soonest = buffer;
    }
    return soonest;
}

void OpenAlBackend::Update() {
    for (auto it = sources.begin(); it != sources.end();) {
        Voice& voice = it->second;
        ALint state = AL_STOPPED;
        if (voice.stream) {
            Refill(voice);
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
            ALint queued = 0;
            alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
            const bool held = voice.paused || voice.pitch <= 0.0F;
            // The source ran out of buffers before this refill. Queueing new ones does not restart
            // a stopped source, so it is played again here; the local state is changed too, or the
            // check below would release the voice.
            if (state == AL_STOPPED && queued > 0 && !held) {
                alSourcePlay(voice.source);
                state = AL_PLAYING;
            }
        } else {
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        }
        // For a stream that is not held, this means the queue is empty even after the refill. A
        // paused source reports another state and keeps its voice.
        if (state == AL_STOPPED) {
            Release(voice);
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
}
