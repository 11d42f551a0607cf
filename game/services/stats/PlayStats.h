#pragma once

#include "engine/core/ClassWide.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The small record behind the grown-ups' progress page: per world the last level played, per
// minigame its games and results, and the time played on each of the last days. It lives
// in stats.json beside the save, never leaves the device, and is written atomically;
// a damaged file is kept aside and the figures start again from nothing.
class PlayStats final {
public:
    enum class eMinigame { RACING, MAGICIAN, PLANETS, JUMP, TICTACTOE, AIRHOCKEY };
    static constexpr std::size_t kMinigameCount = 6;
    enum class eOutcome { WON, DRAWN, LOST };
    static constexpr int kDaysKept = 14;
    static constexpr std::int64_t kMaxCount = 1'000'000'000;
    static constexpr int kSecondsPerDay = 24 * 60 * 60;
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    struct MinigameRecord {
        std::int64_t played = 0;
        std::int64_t won = 0;
        std::int64_t drawn = 0;
        std::int64_t lost = 0;
        // The best result so far (see LowerIsBetter), or -1 before the first game.
        std::int64_t best = -1;
        bool operator==(const MinigameRecord&) const = default;
    };
    struct DayRecord {
        int day = 0;  // PlayClock's day number
        int seconds = 0;
        bool operator==(const DayRecord&) const = default;
    };

    static PlayStats& Instance();
    PlayStats(const PlayStats&) = delete;
    PlayStats& operator=(const PlayStats&) = delete;

    // Called where a level ends; level is 1-based.
    void LevelPlayed(std::string_view themeName, int level);
    // Called where each minigame ends. result: racing its time in whole seconds, magician the
    // hats found, planets and jump the percent of the way gone, air hockey the child's goals,
    // tic-tac-toe none (0).
    void MinigameEnded(eMinigame game, eOutcome outcome, std::int64_t result);
    // Adds seconds of time shown to today's total; saved once a minute has gathered.
    void AddPlayTime(double seconds);
    // Saves time not yet written (at a scene change, on quit).
    void Flush();
    // Forgets every figure and saves.
    void Clear();
    void Load();

    // The last level played of a world, 1-30, or 0 before any.
    [[nodiscard]] int LastLevel(std::string_view themeName) const;
    [[nodiscard]] const MinigameRecord& Minigame(eMinigame game) const;
    // The seconds of each of the kDaysKept days up to today, oldest first.
    [[nodiscard]] std::array<int, kDaysKept> LastDays() const;
    [[nodiscard]] int TodaySeconds() const;

    static bool LowerIsBetter(eMinigame game) { return game == eMinigame::RACING; }
    static std::string_view KeyOf(eMinigame game);
    static std::filesystem::path Path();

private:
    PlayStats() = default;
    void Save();
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] bool FromJson(std::string_view text);
    void AddToDay(int day, int seconds);

    std::map<std::string, int, std::less<>> lastLevels;
    std::array<MinigameRecord, kMinigameCount> minigames{};
    // Sorted by day, at most kDaysKept + 1 entries.
    std::vector<DayRecord> days;
    double unsavedSeconds = 0.0;

    static ClassWide<std::unique_ptr<PlayStats>> instance;
};
