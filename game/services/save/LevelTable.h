#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One of the progress maps: theme name -> one entry per level. Themes keep the order they
// were added in, and the table keeps the modification count and bucket count that the
// platform's dictionary writes beside its entries, so that a saved table is the one the
// platform would have saved.
class LevelTable final {
public:
    static constexpr int LevelCount = 30;
    using Levels = std::array<std::int32_t, LevelCount>;

    struct Entry {
        std::string theme;
        Levels levels{};
        bool operator==(const Entry&) const = default;
    };

    LevelTable() = default;
    // A table as a save file holds it, rebuilt the way the platform's dictionary rebuilds
    // itself: the stored modification count, and buckets for at least the stored bucket count.
    // The themes must be distinct.
    static LevelTable Restored(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries);

    // Null when the theme has no entry.
    const Levels* Find(std::string_view theme) const;
    // Adds a theme of zeros when absent; counts as one addition to the dictionary.
    Levels& FindOrAdd(std::string_view theme);

    // Raises every entry to the other table's where that one is greater, adding the themes
    // only the other holds; progress never falls. True when anything rose.
    bool RaiseTo(const LevelTable& other);

    const std::vector<Entry>& Entries() const { return entries; }
    std::int32_t Version() const { return version; }
    std::int32_t HashSize() const { return hashSize; }
    // The entry list is written only once the dictionary has made its buckets.
    bool HasPairs() const { return hashSize != 0; }

    bool operator==(const LevelTable&) const = default;

private:
    void Add(Entry entry);

    std::vector<Entry> entries;
    std::int32_t version = 0;
    std::int32_t hashSize = 0;
};
