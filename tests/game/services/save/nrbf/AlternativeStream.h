/*
 * Bytes() writes a save stream by hand, field by field, and Content() gives the SavedProgress that
 * the same stream holds. Two helpers write the dictionary and pair-array records that occur once
 * per map. Objects refer to each other by id alone, so the ids passed to the helpers must match
 * the records written later.
 */
#pragma once

#include "game/services/save/UserData.h"
#include "tests/game/services/save/nrbf/NrbfBuilder.h"

#include <string>

// A stream another correct writer could make of one theme: contiguous positive ids, every
// class written in full, a comparer per dictionary, a fresh string per key, and one integer
// array written as a general array record.
namespace AlternativeStream {

inline const std::string Core = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string Args = "[[System.String, " + Core + "],[System.Int32[], " + Core + "]]";
inline const std::string Dictionary = "System.Collections.Generic.Dictionary`2" + Args;
inline const std::string Pair = "System.Collections.Generic.KeyValuePair`2" + Args;
inline const std::string Comparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + Core + "]]";

inline void DictionaryRecord(NrbfBuilder& out, int id, int comparerId, int pairsId) {
    out.Byte(4).Int32(id).String(Dictionary).Int32(4);
    out.String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    // Four type codes come first, then their details in the same order: the Int32 members (code 0)
    // take a primitive code 8, the class members (code 3) take a type name.
    out.Byte(0).Byte(3).Byte(0).Byte(3).Byte(8).String(Comparer).Byte(8).String(Pair + "[]");
    out.Int32(1).Byte(9).Int32(comparerId).Int32(3).Byte(9).Int32(pairsId);
}

inline void PairArray(NrbfBuilder& out, int id, int pairId, int keyId, int valueId) {
    out.Byte(7).Int32(id).Byte(0).Int32(1).Int32(1).Byte(3).String(Pair);
    // The String member (code 1) has no detail, so the closing 8 belongs to "value" alone, an
    // array (code 7) of Int32.
    out.Byte(4).Int32(pairId).String(Pair).Int32(2).String("key").String("value").Byte(1).Byte(7).Byte(8);
    out.Byte(6).Int32(keyId).String("Classic").Byte(9).Int32(valueId);
}

inline std::string Bytes() {
    NrbfBuilder out;
    // Ids run from 1 to 14: root 1, library 2, dictionaries 3 and 4, comparers 5 and 6, pair
    // arrays 7 and 8, then pair, key and levels as 9 to 11 and 12 to 14.
    out.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    out.Byte(12).Int32(2).String("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    out.Byte(5).Int32(1).String("UserData").Int32(2).String("unlockedLevels").String("starsLevels");
    out.Byte(3).Byte(3).String(Dictionary).String(Dictionary).Int32(2).Byte(9).Int32(3).Byte(9).Int32(4);
    DictionaryRecord(out, 3, 5, 7);
    DictionaryRecord(out, 4, 6, 8);
    out.Byte(4).Int32(5).String(Comparer).Int32(0);
    out.Byte(4).Int32(6).String(Comparer).Int32(0);
    PairArray(out, 7, 9, 10, 11);
    PairArray(out, 8, 12, 13, 14);
    out.Byte(7).Int32(11).Byte(0).Int32(1).Int32(30).Byte(0).Byte(8);
    for (int level = 0; level < 30; ++level) out.Int32(level < 2 ? 1 : 0);
    out.Byte(15).Int32(14).Int32(30).Byte(8);
    for (int level = 0; level < 30; ++level) out.Int32(level == 0 ? 3 : level == 1 ? 2 : 0);
    out.Byte(11);
    return out.Bytes();
}

// The values must follow the two loops in Bytes(): levels 0 and 1 unlocked, with 3 and 2 stars.
inline SavedProgress Content() {
    SavedProgress data;
    data.unlockedLevels.FindOrAdd("Classic")[0] = 1;
    data.unlockedLevels.FindOrAdd("Classic")[1] = 1;
    data.starsLevels.FindOrAdd("Classic")[0] = 3;
    data.starsLevels.FindOrAdd("Classic")[1] = 2;
    return data;
}

}  // namespace AlternativeStream
