#pragma once

#include "game/services/save/SavedProgress.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes a UserData graph record for record as the platform's binary formatter does: the
// same records in the same order, the same object ids and the same reuse of class layouts,
// so that the platform reads it and a file it wrote is reproduced byte for byte.
class NrbfWriter final {
public:
    static std::string Write(const SavedProgress& data);

private:
    NrbfWriter() = default;

    // The formatter's id counter: it advances on every lookup of an object except a repeat
    // of the one just looked up, and a new object takes the counter's value.
    std::pair<std::int32_t, bool> Lookup(const std::string& object);
    std::int32_t NextValueTypeId();

    void WriteGraph(const SavedProgress& data);
    void WriteDictionary(std::int32_t id, const LevelTable& table, int index);
    void WritePairs(std::int32_t id, const LevelTable& table, int index);
    void WriteClassHeader(std::uint8_t recordType, std::int32_t id, std::string_view name,
                          const std::vector<std::string_view>& members);

    void Byte(std::uint8_t value);
    void Int32(std::int32_t value);
    void String(std::string_view text);

    std::string bytes;
    std::int32_t currentId = 0;
    std::map<std::string, std::int32_t> ids;
    std::string previousObject;
    std::int32_t previousId = 0;
    // Id and member count of the first dictionary record written in full.
    std::optional<std::pair<std::int32_t, std::size_t>> dictionaryLayout;
    std::int32_t comparerId = 0;
    // Zero for a table that writes no pair array.
    std::array<std::int32_t, 2> pairArrayIds{};
    std::optional<std::int32_t> pairLayoutId;
    std::vector<std::pair<std::int32_t, const LevelTable::Levels*>> pendingLevels;
};
