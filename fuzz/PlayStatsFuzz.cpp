// The play figures' reader on any file: it loads it or starts from nothing, and every figure
// the progress page shows afterwards is within what the game keeps.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayClock.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/stats/PlayStats.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    Platform::SetDataFolder(FuzzSupport::Folder());
    PlayClock::SetTodayForTests(PlayClock::DayNumberOf(2027, 1, 4));
    FuzzSupport::WriteFile(PlayStats::Path(), FuzzSupport::Text(data, size));
    PlayStats& stats = PlayStats::Instance();
    stats.Load();
    for (const char* theme : {"Classic", "Enemies", "Traps", "Other"}) {
        const int level = stats.LastLevel(theme);
        if (level < 0 || level > 30) std::abort();
    }
    for (std::size_t i = 0; i < PlayStats::kMinigameCount; ++i) {
        const PlayStats::MinigameRecord& record = stats.Minigame(static_cast<PlayStats::eMinigame>(i));
        for (const std::int64_t count : {record.played, record.won, record.drawn, record.lost}) {
            if (count < 0 || count > PlayStats::kMaxCount) std::abort();
        }
        if (record.best < -1 || record.best > PlayStats::kMaxCount) std::abort();
    }
    for (const int seconds : stats.LastDays()) {
        if (seconds < 0 || seconds > PlayStats::kSecondsPerDay) std::abort();
    }
    return 0;
}
