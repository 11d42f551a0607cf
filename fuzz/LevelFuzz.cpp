// The level reader on any text: a level or nothing, never an exception, and a level it
// accepts reads back the same from its own file text.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"
#include "game/mazerules/LevelData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    const std::optional<LevelData> level = LevelData::Parse(FuzzSupport::Text(data, size), "fuzz.json");
    if (!level) return 0;
    const std::optional<LevelData> again = LevelData::Parse(level->ToJson(), "again.json");
    if (!again || again->ToJson() != level->ToJson()) std::abort();
    return 0;
}
