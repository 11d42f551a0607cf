/*
 * Reads clips through ClipStream piece by piece and compares the result, sample by sample, with
 * the same clip decoded in one go. The helper Stream plays the part of the device queue; the tests
 * choose how many frames it asks for and whether the stream loops. Lengths are counted in frames
 * by the clip and the stream but in samples by the vectors, so each crossing between them
 * multiplies or divides by the channel count.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Streams the clip in the pieces a device queue asks for, up to `frames` frames in all.
std::vector<float> Stream(const AudioClip& clip, std::size_t frames, bool loop) {
    constexpr std::size_t kPiece = 11025;
    const auto channels = static_cast<std::size_t>(clip.channels());
    ClipStream stream(clip);
    std::vector<float> played;
    std::vector<float> piece(kPiece * channels);
    // Ends when enough has been collected or when the stream is finished, whichever comes first; a
    // looping stream is bounded by the frame count.
    while (played.size() < frames * channels && !stream.Finished()) {
        const std::size_t read =
            stream.Read(piece.data(), std::min(kPiece, frames - played.size() / channels), loop);
        // Takes only the frames that were read; the rest of the buffer still holds samples of the
        // piece before.
        played.insert(played.end(), piece.begin(),
                      piece.begin() + static_cast<std::ptrdiff_t>(read * channels));
    }
    return played;
}
}  // namespace

TEST(ClipStream, MusicLoopsWithoutAGapAfterStreamingItsWholeFile) {
    const Engine engine;
    const AudioClip* music = AudioClip::Load("global/bgMusic_3");
    ASSERT_NE(music, nullptr);
    const std::vector<float> whole = music->Decode();
    ASSERT_EQ(whole.size(), music->frames() * static_cast<std::size_t>(music->channels()));
    // One and a half times through, so that the seam falls inside a piece.
    const std::size_t frames = music->frames() * 3 / 2;
    const std::vector<float> played = Stream(*music, frames, true);
    ASSERT_EQ(played.size(), frames * static_cast<std::size_t>(music->channels()));
    for (std::size_t i = 0; i < played.size(); ++i) {
        // The index wraps at the clip's length, so the first sample after the seam must equal the
        // clip's first sample, with nothing inserted or dropped. ASSERT stops at the first
        // mismatch instead of reporting each later sample too.
        ASSERT_EQ(played[i], whole[i % whole.size()]) << "sample " << i;
    }
}

TEST(ClipStream, AStreamThatDoesNotLoopEndsWithTheFile) {
    const Engine engine;
    const AudioClip* effect = AudioClip::Load("global/clappingSound");
    ASSERT_NE(effect, nullptr);
    // Asks for twice what the file holds, so the helper can stop only because the stream says it
    // is finished.
    const std::vector<float> played = Stream(*effect, effect->frames() * 2, false);
    EXPECT_EQ(played, effect->Decode());
    for (float sample : played) ASSERT_LE(std::abs(sample), 1.0F);
}
