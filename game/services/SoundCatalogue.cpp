/*
 * Reads the clip list once, keeps its entries, and hands each sound player copies of those that
 * carry its name. The text passes from For through Parse, which cuts it into lines, to ParseLine
 * and Columns, which check and split one line. A bad line costs only itself, not the catalogue.
 */
#include "game/services/SoundCatalogue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberParser.h"
#include "engine/core/Resources.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {
constexpr std::string_view kPath = "sounds/clips.tsv";
// Far more than the game has; a larger file is not a catalogue.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;
constexpr std::size_t kMostNameLength = 128;

// The flag is separate from the entries, so an empty result still counts as read.
struct Catalogue {
    bool read = false;
    std::vector<SoundCatalogue::Entry> entries;
};
EngineState<Catalogue> catalogue;

// The first four columns of a line: file, player, field, index.
std::optional<std::array<std::string_view, 4>> Columns(std::string_view line) {
    std::array<std::string_view, 4> columns{};
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const std::size_t tab = line.find('\t');
        // Only the fourth column may end without a tab, so a line needs at least three tabs.
        // Anything after a fourth tab is ignored.
        if (tab == std::string_view::npos && column + 1 < columns.size()) return std::nullopt;
        columns[column] = line.substr(0, tab);
        line = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
    }
    return columns;
}

std::optional<SoundCatalogue::Entry> ParseLine(std::string_view line) {
    const auto columns = Columns(line);
    if (!columns) return std::nullopt;
    const auto [file, player, field, index] = *columns;
    // The file must be a relative name: a leading slash or ".." anywhere in it drops the line.
    if (file.empty() || player.empty() || field.empty() || file.size() > kMostNameLength ||
        player.size() > kMostNameLength || field.size() > kMostNameLength || file.front() == '/' ||
        file.find("..") != std::string_view::npos)
        return std::nullopt;
    SoundCatalogue::Entry entry{std::string(file), std::string(player), std::string(field),
                                SoundCatalogue::kNoIndex};
    if (index.empty()) return entry;
    // The bounds are 0 and 63. SoundPlayer::LoadClips grows a list to index + 1, so they also cap
    // a list at 64 entries.
    const std::optional<int> number = NumberParser::Parse(index, 0, SoundCatalogue::kMostEntries - 1);
    if (!number) return std::nullopt;
    entry.index = *number;
    return entry;
}
}  // namespace

std::vector<SoundCatalogue::Entry> SoundCatalogue::Parse(std::string_view text) {
    std::vector<Entry> entries;
    // Counts the heading and blank lines too, so the logged number is the line's place in the
    // file.
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // With Windows line ends the carriage return would otherwise stick to the last column, and
        // an empty index would no longer be empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line names the columns.
        if (++number == 1 || line.empty()) continue;
        if (std::optional<Entry> entry = ParseLine(line)) {
            entries.push_back(std::move(*entry));
        } else {
            Log::Error("Sound catalogue line " + std::to_string(number) + " is not a clip; left out");
        }
    }
    return entries;
}

std::vector<SoundCatalogue::Entry> SoundCatalogue::For(std::string_view player) {
    if (!catalogue->read) {
        // Set before the load, so a missing or oversized catalogue is not tried again by the next
        // player.
        catalogue->read = true;
        const std::optional<std::string> text = Resources::LoadText(kPath);
        if (text && text->size() <= kMostBytes) {
            catalogue->entries = Parse(*text);
        } else if (text) {
            Log::Error("Sound catalogue " + std::string(kPath) + " is too large; no clips");
        }
    }
    std::vector<Entry> found;
    for (const Entry& entry : catalogue->entries) {
        if (entry.player == player) found.push_back(entry);
    }
    return found;
}
