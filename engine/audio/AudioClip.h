#pragma once

#include <string>
#include <string_view>
#include <vector>

// A decoded sound: interleaved float samples between -1 and 1.
class AudioClip final {
public:
    // Loads content/sounds/<path> (with .wav or .ogg added when the path has no ending),
    // decoded once and cached. Returns null with a log line when the file cannot be read.
    static AudioClip* Load(std::string_view path);

    const std::string& name() const { return clipName; }
    float length() const;
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    const std::vector<float>& samples() const { return data; }

    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

private:
    std::string clipName;
    int channelCount;
    int rate;
    std::vector<float> data;
};
