#include "engine/audio/AudioClip.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace {
// Clips decoded so far, by path.
struct ClipCache {
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};
EngineState<ClipCache> clipCache;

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

std::unique_ptr<AudioClip> Decode(std::string_view path) {
    const std::filesystem::path file = Resolve(path);
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (sound == nullptr) {
        Log::Error("Cannot read sound " + file.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    constexpr sf_count_t kMaxFrames = sf_count_t{48000} * 600;
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0 || info.frames > kMaxFrames) {
        Log::Error("Sound " + file.string() + " has an unusable layout");
        sf_close(sound);
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    // Floats, not integers: libsndfile wraps Vorbis peaks above full scale when it reads integers.
    const sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    samples.resize(static_cast<std::size_t>(read * info.channels));
    for (float& sample : samples) sample = std::clamp(sample, -1.0F, 1.0F);
    std::string name = std::filesystem::path(path).filename().replace_extension().string();
    return std::make_unique<AudioClip>(std::move(name), info.channels, info.samplerate, std::move(samples));
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : clipName(std::move(name)), channelCount(channels), rate(sampleRate), data(std::move(samples)) {}

float AudioClip::length() const {
    return static_cast<float>(data.size()) / static_cast<float>(channelCount * std::max(rate, 1));
}

AudioClip* AudioClip::Load(std::string_view path) {
    auto& cache = clipCache->clips;
    if (const auto found = cache.find(path); found != cache.end()) return found->second.get();
    std::unique_ptr<AudioClip> clip = Decode(path);
    if (!clip) return nullptr;
    AudioClip* loaded = clip.get();
    cache.emplace(std::string(path), std::move(clip));
    return loaded;
}
