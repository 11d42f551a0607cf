#pragma once

#include <string>
#include <string_view>
#include <vector>

// The list of every sound player's clips in content/sounds/clips.tsv: one line a clip, with
// its file, its player, the player's field that holds it and, for a list, its index.
class SoundCatalogue final {
public:
    // A field that holds one clip has no index.
    static constexpr int kNoIndex = -1;
    // Lists hold no more entries than this.
    static constexpr int kMostEntries = 64;

    struct Entry {
        // Under content/sounds, with its ending ("jump/jumpSounds_0.wav").
        std::string file;
        std::string player;
        std::string field;
        int index = kNoIndex;
    };

    // The player's clips in the catalogue's order, read once per run; none (with a log line)
    // when the catalogue cannot be read.
    static std::vector<Entry> For(std::string_view player);

    // Every usable line of a catalogue's text after its heading; a line it cannot use is
    // left out with a log line naming it.
    [[nodiscard]] static std::vector<Entry> Parse(std::string_view text);
};
