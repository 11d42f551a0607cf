// The prefs reader on any file: it loads it or starts from defaults, and every value it
// hands out afterwards is one the game can use.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    const std::filesystem::path file = FuzzSupport::Folder() / "prefs.json";
    FuzzSupport::WriteFile(file, FuzzSupport::Text(data, size));
    Prefs::Load(file);
    for (const char* key : {"LevelSelected", "ThemeSelected", "Volume", "ScrollRectPosClassic", "a", ""}) {
        static_cast<void>(Prefs::GetInt(key));
        static_cast<void>(Prefs::GetString(key));
        if (!std::isfinite(Prefs::GetFloat(key))) std::abort();
    }
    return 0;
}
