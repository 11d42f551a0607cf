#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A sound file and its layout. Loading reads only the file's header; the samples are
// decoded when a device plays the clip (or streamed from the file for long music), so that
// a run that plays nothing, as tests and headless runs do, decodes nothing.
class AudioClip final {
public:
    // Loads content/sounds/<path> (with .wav or .ogg added when the path has no ending),
    // cached by path. Returns null with a log line when the file cannot be read.
    static AudioClip* Load(std::string_view path);

    const std::string& name() const { return clipName; }
    const std::filesystem::path& file() const { return filePath; }
    float length() const;
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    std::size_t frames() const { return frameCount; }
    // Reads the whole clip: interleaved float samples between -1 and 1.
    std::vector<float> Decode() const;

    AudioClip(std::string name, std::filesystem::path file, int channels, int sampleRate, std::size_t frames);

private:
    std::string clipName;
    std::filesystem::path filePath;
    int channelCount;
    int rate;
    std::size_t frameCount;
};
