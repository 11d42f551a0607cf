/*
 * Keeps per-theme level values in insertion order while imitating the counters of the platform's
 * dictionary. Every new theme passes through Add, which grows the bucket count when full and
 * advances the version; changing the levels of a present theme touches neither. The buckets
 * themselves don't exist here, only their number, and lookups scan the entries.
 */
#include "game/services/save/LevelTable.h"

#include <algorithm>
#include <limits>

namespace {
// The platform's table of bucket counts and its rule for sizes beyond it.
constexpr std::array<std::int32_t, 72> Primes = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int64_t HashPrime = 101;
constexpr std::int32_t MaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(std::int64_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

std::int32_t GetPrime(std::int32_t min) {
    for (std::int32_t prime : Primes) {
        if (prime >= min) return prime;
    }
    // Setting the lowest bit makes the start odd, so steps of two visit odd numbers only.
    for (std::int64_t candidate = min | 1; candidate < std::numeric_limits<std::int32_t>::max();
         candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % HashPrime != 0)
            return static_cast<std::int32_t>(candidate);
    }
    return min;
}

std::int32_t ExpandPrime(std::int32_t oldSize) {
    const std::int64_t newSize = 2 * static_cast<std::int64_t>(oldSize);
    // The doubling is done in 64 bits, so it cannot overflow. An old size of 1,200,000,000 doubles
    // past the limit and gives the limit itself.
    if (newSize > MaxPrimeArrayLength && MaxPrimeArrayLength > oldSize) return MaxPrimeArrayLength;
    return GetPrime(static_cast<std::int32_t>(std::min<std::int64_t>(newSize, MaxPrimeArrayLength)));
}
}  // namespace

LevelTable LevelTable::Restored(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries) {
    LevelTable table;
    if (hashSize > 0) {
        table.hashSize = GetPrime(hashSize);
        for (Entry& entry : entries) table.Add(std::move(entry));
    }
    // Set last, because each Add above has advanced the counter.
    table.version = version;
    return table;
}

const LevelTable::Levels* LevelTable::Find(std::string_view theme) const {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [theme](const Entry& entry) { return entry.theme == theme; });
    return found == entries.end() ? nullptr : &found->levels;
}

LevelTable::Levels& LevelTable::FindOrAdd(std::string_view theme) {
    for (Entry& entry : entries) {
        if (entry.theme == theme) return entry.levels;
    }
    Add({std::string(theme), {}});
    // Add appends, so the new theme is the last entry. The reference points into the vector, and a
    // later addition may invalidate it.
    return entries.back().levels;
}

bool LevelTable::RaiseTo(const LevelTable& other) {
    bool rose = false;
    for (const Entry& theirs : other.entries) {
        for (std::size_t index = 0; index < theirs.levels.size(); ++index) {
            // An absent theme reads as zeros, so only a greater entry adds it.
            const Levels* mine = Find(theirs.theme);
            if (theirs.levels[index] > (mine != nullptr ? (*mine)[index] : 0)) {
                // Adding a theme may move the entries, which is why the lookup above is repeated
                // for each level. With 3, 0 here and 2, 1 there, the result is 3, 1.
                FindOrAdd(theirs.theme)[index] = theirs.levels[index];
                rose = true;
            }
        }
    }
    return rose;
}

void LevelTable::Add(Entry entry) {
    if (hashSize == 0) hashSize = GetPrime(0);
    // Growth comes before the insertion that would exceed the buckets: the first entry sets 3, and
    // the fourth doubles that to 6 and takes the next prime, 7.
    if (static_cast<std::int64_t>(entries.size()) == hashSize) hashSize = ExpandPrime(hashSize);
    entries.push_back(std::move(entry));
    // The platform's counter wraps around rather than overflowing.
    version = static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1U);
}
