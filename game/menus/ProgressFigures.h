#pragma once

#include "game/services/stats/PlayStats.h"

#include <string>
#include <string_view>

// The texts of the progress page, made from the saved progress and the play figures.
class ProgressFigures final {
public:
    static constexpr int kLevelsPerWorld = 30;
    static constexpr int kStarsPerWorld = 90;

    // "12 of 30 levels, 27 of 90 stars" and, once one was played, ", last played 7".
    static std::string WorldLine(std::string_view themeName);
    // The name a grown-up knows the minigame by.
    static const char* MinigameName(PlayStats::eMinigame game);
    // Games played and won, or the best result, in the minigame's own terms.
    static std::string MinigameLine(PlayStats::eMinigame game, const PlayStats::MinigameRecord& record);
    // "1 h 05 min", "12 min", "0 min".
    static std::string Duration(int seconds);
    static std::string RaceTime(std::int64_t seconds);
};
