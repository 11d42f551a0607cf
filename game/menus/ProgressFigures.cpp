/*
 * Turns saved progress and play statistics into the translated sentences of the progress page.
 * WorldLine reads the stores itself, while the other methods format the values they are given.
 * Nothing is kept between calls, so each call reflects the data and the language of that moment.
 */
#include "game/menus/ProgressFigures.h"

#include "engine/core/Translation.h"
#include "game/services/save/UserData.h"

#include <fmt/format.h>

#include <array>

std::string ProgressFigures::WorldLine(std::string_view themeName) {
    const UserData& progress = UserData::Instance();
    int levels = 0;
    int stars = 0;
    for (int level = 0; level < kLevelsPerWorld; ++level) {
        // Only status 1 counts as a level done, while stars are added up whatever the status.
        // Levels are asked for from 0 to 29.
        if (progress.GetLevelStatus(themeName, level) == 1) ++levels;
        stars += progress.GetLevelStars(themeName, level);
    }
    // A last level of 0 or less means none was played. Both variants are whole sentences, so a
    // translation can order its parts freely.
    if (const int last = PlayStats::Instance().LastLevel(themeName); last > 0)
        return Translation::Format(_("{0} of {1} levels, {2} of {3} stars, last played {4}"), levels,
                                   kLevelsPerWorld, stars, kStarsPerWorld, last);
    return Translation::Format(_("{0} of {1} levels, {2} of {3} stars"), levels, kLevelsPerWorld, stars,
                               kStarsPerWorld);
}

const char* ProgressFigures::MinigameName(PlayStats::eMinigame game) {
    // The names must stand in the order of eMinigame, since the enum value is the index and isn't
    // range-checked.
    static constexpr std::array<const char*, PlayStats::kMinigameCount> kNames = {
        N_("Racing"), N_("Magician"), N_("Planets"), N_("Jump"), N_("Four in a row"), N_("Air Hockey")};
    return _(kNames[static_cast<std::size_t>(game)]);
}

std::string ProgressFigures::RaceTime(std::int64_t seconds) {
    // 125 seconds give "2:05". Minutes don't roll over into hours: 3725 seconds give "62:05".
    return fmt::format("{0}:{1:02}", seconds / 60, seconds % 60);
}

std::string ProgressFigures::MinigameLine(PlayStats::eMinigame game,
                                          const PlayStats::MinigameRecord& record) {
    // Decided before the switch, so a game never played shows no meaningless best result.
    if (record.played == 0) return _("Not played yet");
    using eMinigame = PlayStats::eMinigame;
    // The meaning of record.best depends on the game: seconds for racing, a count, a percentage or
    // a score for others. A value without a case gets the plain line after the switch.
    switch (game) {
        case eMinigame::TICTACTOE:
            return Translation::Format(_("Played {0}: won {1}, draws {2}, lost {3}"), record.played,
                                       record.won, record.drawn, record.lost);
        case eMinigame::RACING:
            return Translation::Format(_("Played {0}, won {1}, best time {2}"), record.played, record.won,
                                       RaceTime(record.best));
        case eMinigame::MAGICIAN:
            return Translation::Format(_("Played {0}, won {1}, most found {2}"), record.played, record.won,
                                       record.best);
        case eMinigame::PLANETS:
        case eMinigame::JUMP:
            return Translation::Format(_("Played {0}, won {1}, furthest {2} %"), record.played, record.won,
                                       record.best);
        case eMinigame::AIRHOCKEY:
            return Translation::Format(_("Played {0}, won {1}, best score {2}"), record.played, record.won,
                                       record.best);
    }
    return Translation::Format(_("Played {0}, won {1}"), record.played, record.won);
}

std::string ProgressFigures::Duration(int seconds) {
    // Seconds are cut off, not rounded: 59 give "0 min", and 3900 give 65 minutes, shown as "1 h
    // 05 min". The rest is passed as ready text to keep its leading zero.
    const int minutes = seconds / 60;
    if (minutes < 60) return Translation::Format(_("{0} min"), minutes);
    return Translation::Format(_("{0} h {1} min"), minutes / 60, fmt::format("{0:02}", minutes % 60));
}
