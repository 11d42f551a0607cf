#pragma once

#include "game/services/save/SavedProgress.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

// The progress states the reference files were written from (UserDataTool.cs), built by the
// same sequence of plays.
namespace ProgressStates {

inline SavedProgress Blank() { return SavedProgress{}; }

// The level-complete panel: best stars first, then the completion.
inline void Complete(SavedProgress& data, std::string_view theme, int level, int stars) {
    std::int32_t& best = data.starsLevels.FindOrAdd(theme)[level];
    best = std::max(best, stars);
    data.unlockedLevels.FindOrAdd(theme)[level] = 1;
}

inline SavedProgress OneTheme() {
    SavedProgress data = Blank();
    const int stars[] = {3, 2, 1, 3, 3};
    for (int level = 0; level < 5; ++level) Complete(data, "Classic", level, stars[level]);
    return data;
}

inline SavedProgress ThreeThemes() {
    SavedProgress data = Blank();
    for (int level = 0; level < 30; ++level) Complete(data, "Enemies", level, 1 + level % 3);
    for (int level = 0; level < 12; ++level) Complete(data, "Classic", level, 3 - level % 4);
    Complete(data, "Traps", 0, 2);
    Complete(data, "Classic", 3, 3);
    return data;
}

// Zero stars on a new theme: its array exists, nothing was raised.
inline SavedProgress CreatedNotRaised() {
    SavedProgress data = Blank();
    data.starsLevels.FindOrAdd("Traps");
    return data;
}

inline SavedProgress UnicodeKey() {
    SavedProgress data = Blank();
    Complete(data, "Cl\u00e1ssico \u2713", 2, 2);
    return data;
}

// True when every entry of the record is at least the reference's.
inline bool HoldsAtLeast(const SavedProgress& record, const SavedProgress& reference) {
    const std::pair<const LevelTable*, const LevelTable*> tables[] = {
        {&record.unlockedLevels, &reference.unlockedLevels}, {&record.starsLevels, &reference.starsLevels}};
    for (const auto& [mine, theirs] : tables) {
        for (const LevelTable::Entry& entry : theirs->Entries()) {
            const LevelTable::Levels* levels = mine->Find(entry.theme);
            for (std::size_t index = 0; index < entry.levels.size(); ++index) {
                if (entry.levels[index] > (levels != nullptr ? (*levels)[index] : 0)) return false;
            }
        }
    }
    return true;
}

}  // namespace ProgressStates

namespace ProgressStates {

// What the platform's checker prints for a record (UserDataTool.cs, Describe).
inline std::string Describe(const std::string& file, const SavedProgress& data) {
    std::string text = "file " + file + "\n";
    const std::pair<const char*, const LevelTable*> tables[] = {{"unlockedLevels", &data.unlockedLevels},
                                                                {"starsLevels", &data.starsLevels}};
    for (const auto& [name, table] : tables) {
        text += std::string(name) + " " + std::to_string(table->Entries().size()) + "\n";
        for (const LevelTable::Entry& entry : table->Entries()) {
            text += "  " + entry.theme;
            for (std::int32_t value : entry.levels) text += " " + std::to_string(value);
            text += "\n";
        }
    }
    return text;
}

}  // namespace ProgressStates
