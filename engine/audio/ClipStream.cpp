/*
 * Decodes a sound file through libsndfile on demand: the constructor opens it, and each Read
 * carries on from where the last one stopped. A file that cannot be used leaves no handle and sets
 * the finished flag, so Read returns 0 frames. Read sets the same flag when it meets the end
 * without looping.
 */
#include "engine/audio/ClipStream.h"

#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>

struct ClipStream::SndFile {
    explicit SndFile(SNDFILE* opened) : handle(opened) {}
    ~SndFile() { sf_close(handle); }
    SndFile(const SndFile&) = delete;
    SndFile& operator=(const SndFile&) = delete;
    SNDFILE* handle;
};

ClipStream::ClipStream(const AudioClip& clip) : channels(clip.channels()) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(clip.file().c_str(), SFM_READ, &info);
    // Read advances through the caller's memory by the clip's channel count, so a file with
    // another count is refused.
    if (handle == nullptr || info.channels != channels) {
        if (handle != nullptr) sf_close(handle);
        finished = true;
        return;
    }
    file = std::make_unique<SndFile>(handle);
}

ClipStream::~ClipStream() = default;

std::size_t ClipStream::Read(float* samples, std::size_t frames, bool loop) {
    std::size_t written = 0;
    bool rewound = false;
    while (file != nullptr && written < frames && !finished) {
        // Floats, not integers: libsndfile wraps Vorbis peaks above full scale when it reads integers.
        const sf_count_t read =
            sf_readf_float(file->handle, samples + written * static_cast<std::size_t>(channels),
                           static_cast<sf_count_t>(frames - written));
        if (read > 0) {
            written += static_cast<std::size_t>(read);
            rewound = false;
            continue;
        }
        // An empty read straight after a rewind means a file with nothing in it.
        if (!loop || rewound || sf_seek(file->handle, 0, SEEK_SET) < 0) {
            finished = true;
        } else {
            // With 1000 frames left and 11025 asked for, the loop reads 1000, gets an empty read,
            // rewinds, then reads 10025 from the start.
            rewound = true;
        }
    }
    float* end = samples + written * static_cast<std::size_t>(channels);
    std::transform(samples, end, samples, [](float sample) { return std::clamp(sample, -1.0F, 1.0F); });
    return written;
}
