#pragma once

#include <cstddef>
#include <memory>

class AudioClip;

// Reads a clip's sound file piece by piece as interleaved floats between -1 and 1, so that
// music plays from its file instead of from memory. A looping stream starts over at the end
// within the same read, without a gap.
class ClipStream final {
public:
    // Opens the clip's file; Read returns nothing when it cannot be opened.
    explicit ClipStream(const AudioClip& clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Fills up to `frames` frames (frames × channels floats); returns the frames written,
    // fewer only where a stream that does not loop ends.
    std::size_t Read(float* samples, std::size_t frames, bool loop);
    bool Finished() const { return finished; }

private:
    struct SndFile;
    std::unique_ptr<SndFile> file;
    int channels = 1;
    bool finished = false;
};
