// The sound catalogue's reader on any clips.tsv: every entry names a file under the sounds
// folder and an index within a list's bounds, never an exception.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/SoundCatalogue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    for (const SoundCatalogue::Entry& entry : SoundCatalogue::Parse(FuzzSupport::Text(data, size))) {
        const bool inside =
            !entry.file.empty() && entry.file.front() != '/' && entry.file.find("..") == std::string::npos;
        const bool bounded = entry.index == SoundCatalogue::kNoIndex ||
                             (entry.index >= 0 && entry.index < SoundCatalogue::kMostEntries);
        if (!inside || !bounded || entry.player.empty() || entry.field.empty()) std::abort();
    }
    return 0;
}
