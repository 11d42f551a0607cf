/*
 * Lays out a save's two level tables as one stream of records: header, library, root, two
 * dictionaries, their shared comparer, the pair arrays and last the level arrays. Write runs this
 * once on a fresh writer, since the id counter, the remembered layouts and the list of pending
 * arrays all belong to a single graph. Ids are handed out by lookups, so the order of Lookup and
 * NextValueTypeId calls decides the output as much as the order of the writes. References may
 * point forward to records that come later.
 */
#include "game/services/save/NrbfWriter.h"

#include "game/services/save/NrbfFormat.h"
#include "game/services/save/NrbfNames.h"

#include <array>

using NrbfFormat::eBinaryType;
using NrbfFormat::ePrimitive;
using NrbfFormat::eRecord;

std::string NrbfWriter::Write(const SavedProgress& data) {
    NrbfWriter writer;
    writer.WriteGraph(data);
    return std::move(writer.bytes);
}

// Objects are known by made-up names, which must not be empty: an empty one would match the
// cleared previousObject and return a stale id. The counter moves even when the name is already
// known, which leaves gaps. If both tables have pairs, root to pairs0 take 1 to 6, the second
// comparer lookup uses up 7 but returns 5, and pairs1 gets 8.
std::pair<std::int32_t, bool> NrbfWriter::Lookup(const std::string& object) {
    if (object == previousObject) return {previousId, false};
    ++currentId;
    const auto [found, isNew] = ids.try_emplace(object, currentId);
    previousObject = object;
    previousId = found->second;
    return {found->second, isNew};
}

std::int32_t NrbfWriter::NextValueTypeId() {
    // Every boxed value is a new object; the formatter marks value types by a negative id.
    ++currentId;
    // A boxed value now stands between two lookups, so the next one must advance the counter even
    // if it names the same object as the last.
    previousObject.clear();
    return -currentId;
}

void NrbfWriter::WriteGraph(const SavedProgress& data) {
    const std::int32_t rootId = Lookup("root").first;
    Byte(static_cast<std::uint8_t>(eRecord::SERIALIZATION_HEADER));
    Int32(rootId);
    Int32(-1);
    Int32(NrbfFormat::MajorVersion);
    Int32(NrbfFormat::MinorVersion);

    const std::int32_t libraryId = Lookup("library").first;
    Byte(static_cast<std::uint8_t>(eRecord::BINARY_LIBRARY));
    Int32(libraryId);
    String(NrbfNames::GameLibrary);

    const std::array<const LevelTable*, 2> tables = {&data.unlockedLevels, &data.starsLevels};
    std::array<std::int32_t, 2> dictionaryIds{};
    // Both ids are taken before either dictionary is written because the root record refers to
    // both; they come out as 3 and 4.
    for (std::size_t index = 0; index < tables.size(); ++index) {
        dictionaryIds[index] = Lookup("dictionary" + std::to_string(index)).first;
    }
    const std::string dictionaryName = NrbfNames::Dictionary();
    WriteClassHeader(static_cast<std::uint8_t>(eRecord::CLASS_WITH_MEMBERS_AND_TYPES), rootId,
                     NrbfNames::UserDataClass, {"unlockedLevels", "starsLevels"});
    // The kinds of all members come first, then the extra information for each in the same order,
    // here one class name per dictionary.
    Byte(static_cast<std::uint8_t>(eBinaryType::SYSTEM_CLASS));
    Byte(static_cast<std::uint8_t>(eBinaryType::SYSTEM_CLASS));
    String(dictionaryName);
    String(dictionaryName);
    Int32(libraryId);
    for (std::int32_t id : dictionaryIds) {
        Byte(static_cast<std::uint8_t>(eRecord::MEMBER_REFERENCE));
        Int32(id);
    }

    for (std::size_t index = 0; index < tables.size(); ++index) {
        WriteDictionary(dictionaryIds[index], *tables[index], static_cast<int>(index));
    }

    // WriteDictionary sets comparerId, so this must follow the dictionaries. The comparer has no
    // members, hence the count of 0 and no types or values after it.
    Byte(static_cast<std::uint8_t>(eRecord::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES));
    Int32(comparerId);
    String(NrbfNames::Comparer());
    Int32(0);

    for (std::size_t index = 0; index < tables.size(); ++index) {
        if (pairArrayIds[index] != 0)
            WritePairs(pairArrayIds[index], *tables[index], static_cast<int>(index));
    }

    // Runs after both pair arrays, in the order the pairs were written, and gives each levels
    // reference its record.
    for (const auto& [id, levels] : pendingLevels) {
        Byte(static_cast<std::uint8_t>(eRecord::ARRAY_SINGLE_PRIMITIVE));
        Int32(id);
        Int32(LevelTable::LevelCount);
        Byte(static_cast<std::uint8_t>(ePrimitive::INT32));
        for (std::int32_t value : *levels) Int32(value);
    }
    Byte(static_cast<std::uint8_t>(eRecord::MESSAGE_END));
}

void NrbfWriter::WriteDictionary(std::int32_t id, const LevelTable& table, int index) {
    std::vector<std::string_view> members = {"Version", "Comparer", "HashSize"};
    if (table.HasPairs()) members.push_back("KeyValuePairs");
    // Member objects are looked up in member order, before the record is written.
    comparerId = Lookup("comparer").first;
    if (table.HasPairs()) pairArrayIds[index] = Lookup("pairs" + std::to_string(index)).first;

    // The first layout written for a class is the one later objects may point back to.
    if (dictionaryLayout && dictionaryLayout->second == members.size()) {
        // This short form carries no names or types, only the id of the record that has them.
        // Comparing member counts is enough, as the lists differ only in KeyValuePairs: 4 members
        // with it, 3 without.
        Byte(static_cast<std::uint8_t>(eRecord::CLASS_WITH_ID));
        Int32(id);
        Int32(dictionaryLayout->first);
    } else {
        WriteClassHeader(static_cast<std::uint8_t>(eRecord::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES), id,
                         NrbfNames::Dictionary(), members);
        // Four kinds at most, then their details: a primitive type for each number and a class
        // name for the comparer and the pair array. These must stay in step with the members list.
        Byte(static_cast<std::uint8_t>(eBinaryType::PRIMITIVE));
        Byte(static_cast<std::uint8_t>(eBinaryType::SYSTEM_CLASS));
        Byte(static_cast<std::uint8_t>(eBinaryType::PRIMITIVE));
        if (table.HasPairs()) Byte(static_cast<std::uint8_t>(eBinaryType::SYSTEM_CLASS));
        Byte(static_cast<std::uint8_t>(ePrimitive::INT32));
        String(NrbfNames::Comparer());
        Byte(static_cast<std::uint8_t>(ePrimitive::INT32));
        if (table.HasPairs()) String(NrbfNames::PairArray());
        if (!dictionaryLayout) dictionaryLayout = {id, members.size()};
    }

    Int32(table.Version());
    Byte(static_cast<std::uint8_t>(eRecord::MEMBER_REFERENCE));
    Int32(comparerId);
    Int32(table.HashSize());
    if (table.HasPairs()) {
        Byte(static_cast<std::uint8_t>(eRecord::MEMBER_REFERENCE));
        Int32(pairArrayIds[index]);
    }
}

void NrbfWriter::WritePairs(std::int32_t id, const LevelTable& table, int index) {
    Byte(static_cast<std::uint8_t>(eRecord::BINARY_ARRAY));
    Int32(id);
    Byte(static_cast<std::uint8_t>(NrbfFormat::eArrayShape::SINGLE));
    // One dimension, followed by its length.
    Int32(1);
    Int32(static_cast<std::int32_t>(table.Entries().size()));
    Byte(static_cast<std::uint8_t>(eBinaryType::SYSTEM_CLASS));
    String(NrbfNames::Pair());

    int entryIndex = 0;
    for (const LevelTable::Entry& entry : table.Entries()) {
        const std::int32_t pairId = NextValueTypeId();
        // The layout id is kept across both tables, so only the first pair of the whole graph is
        // written in full. That id is negative, like that of any pair.
        if (pairLayoutId) {
            Byte(static_cast<std::uint8_t>(eRecord::CLASS_WITH_ID));
            Int32(pairId);
            Int32(*pairLayoutId);
        } else {
            pairLayoutId = pairId;
            WriteClassHeader(static_cast<std::uint8_t>(eRecord::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES), pairId,
                             NrbfNames::Pair(), {"key", "value"});
            Byte(static_cast<std::uint8_t>(eBinaryType::STRING));
            Byte(static_cast<std::uint8_t>(eBinaryType::PRIMITIVE_ARRAY));
            Byte(static_cast<std::uint8_t>(ePrimitive::INT32));
        }

        // Equal theme names are written once and referenced after, as for one string object.
        const auto [keyId, isNewKey] = Lookup("key:" + entry.theme);
        if (isNewKey) {
            Byte(static_cast<std::uint8_t>(eRecord::BINARY_OBJECT_STRING));
            Int32(keyId);
            String(entry.theme);
        } else {
            Byte(static_cast<std::uint8_t>(eRecord::MEMBER_REFERENCE));
            Int32(keyId);
        }

        // The platform's reader only accepts the value array as a reference to a later record.
        const std::int32_t levelsId =
            Lookup("levels" + std::to_string(index) + "/" + std::to_string(entryIndex++)).first;
        Byte(static_cast<std::uint8_t>(eRecord::MEMBER_REFERENCE));
        Int32(levelsId);
        // Only a pointer is kept, so the entry must stay in place until WriteGraph writes the
        // arrays.
        pendingLevels.emplace_back(levelsId, &entry.levels);
    }
}

void NrbfWriter::WriteClassHeader(std::uint8_t recordType, std::int32_t id, std::string_view name,
                                  const std::vector<std::string_view>& members) {
    Byte(recordType);
    Int32(id);
    String(name);
    Int32(static_cast<std::int32_t>(members.size()));
    for (std::string_view member : members) String(member);
}

void NrbfWriter::Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

void NrbfWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

// The length goes first, seven bits to a byte from the low end, with the top bit set while more
// follow: 300 becomes AC 02. It counts bytes, not characters.
void NrbfWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes.append(text);
}
