#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A test's own reading of an MS-NRBF stream, written from the format's description apart
// from the game's reader: one line per record, values of members and array elements
// indented under their object. Long type names are shortened to <Dictionary>, <Comparer>,
// <Pair>, <PairArray> and <GameLibrary>. Throws std::runtime_error on anything else.
struct ListedRecord {
    std::size_t offset = 0;
    int depth = 0;
    std::string text;
};

std::vector<ListedRecord> ListNrbf(std::string_view bytes);
std::string ListingText(const std::vector<ListedRecord>& records);
// Offsets at which a record starts, top-level and nested, and the offset past MessageEnd.
std::vector<std::size_t> RecordBoundaries(std::string_view bytes);
