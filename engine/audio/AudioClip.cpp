/*
 * Turns a sound path into a shared clip that knows its file and layout but holds no samples. Load
 * looks in the cache first, and otherwise resolves the file, reads its header and stores the clip.
 * The cache owns the clips and callers get plain pointers, so they must not delete them. Samples
 * are produced afresh by each call to Decode.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipStream.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace {
// Clips loaded so far, by path.
struct ClipCache {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};
EngineState<ClipCache> clipCache;

// An ending already in the path is taken as it is. Otherwise .wav is tried before .ogg, and when
// neither exists the bare path is returned, so that opening it fails and the log names it.
std::filesystem::path Resolve(std::string_view path) {
    std::filesystem::path base = Resources::ContentPath("sounds") / path;
    if (base.has_extension()) return base;
    for (const char* ending : {".wav", ".ogg"}) {
        std::filesystem::path candidate = base;
        candidate += ending;
        if (std::filesystem::exists(candidate)) return candidate;
    }
    return base;
}

std::unique_ptr<AudioClip> ReadHeader(std::string_view path) {
    const std::filesystem::path file = Resolve(path);
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (sound == nullptr) {
        Log::Error("Cannot read sound " + file.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    // Only the header is needed; closing before the checks means no return below leaves the file
    // open.
    sf_close(sound);
    // 28.8 million frames, which is ten minutes at 48 kHz and longer at lower rates.
    constexpr sf_count_t kMaxFrames = sf_count_t{48000} * 600;
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) {
        Log::Error("Sound " + file.string() + " has an unusable layout");
        return nullptr;
    }
    // "music/theme.ogg" gives the name "theme".
    std::string name = std::filesystem::path(path).filename().replace_extension().string();
    return std::make_unique<AudioClip>(std::move(name), file, info.channels, info.samplerate,
                                       static_cast<std::size_t>(info.frames));
}
}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, int channels, int sampleRate,
                     std::size_t frames)
    : clipName(std::move(name)),
      filePath(std::move(file)),
      channelCount(channels),
      rate(sampleRate),
      frameCount(frames) {}

// 88200 frames at 44100 Hz last 2 s. The lower bound of 1 keeps a zero rate from dividing by zero.
float AudioClip::length() const {
    return static_cast<float>(frameCount) / static_cast<float>(std::max(rate, 1));
}

std::vector<float> AudioClip::Decode() const {
    std::vector<float> samples(frameCount * static_cast<std::size_t>(channelCount));
    ClipStream stream(*this);
    // Read counts frames, not samples, hence the multiplication. A file that yields less than its
    // header promised leaves a shorter vector, not a silent tail.
    samples.resize(stream.Read(samples.data(), frameCount, false) * static_cast<std::size_t>(channelCount));
    return samples;
}

AudioClip* AudioClip::Load(std::string_view path) {
    auto& cache = clipCache->clips;
    if (const auto found = cache.find(path); found != cache.end()) return found->second.get();
    std::unique_ptr<AudioClip> clip = ReadHeader(path);
    // A failure is not cached, so the next request tries the file again.
    if (!clip) return nullptr;
    AudioClip* loaded = clip.get();
    cache.emplace(std::string(path), std::move(clip));
    return loaded;
}
