/*
 * Parses a binary object stream into an NrbfGraph in one forward pass. Read checks the header and
 * then takes records until the end marker; an object record is read together with the records
 * nested in it. Each finished object goes through Register, which files it under its id and hands
 * back a reference, so the graph is flat however deep the nesting was. Class layouts and libraries
 * are kept by id as they appear, and a record can use only those already met. Input that cannot be
 * accepted throws NrbfError, so the caller gets no partial graph.
 */
#include "game/services/save/NrbfReader.h"

#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfFormat.h"

#include <utility>

using NrbfFormat::eBinaryType;
using NrbfFormat::ePrimitive;
using NrbfFormat::eRecord;

namespace {
// A UserData graph nests three levels deep; a little room for other writers' inlining.
constexpr int MaxDepth = 16;

std::string Number(std::int64_t value) { return std::to_string(value); }

bool Is(std::uint8_t value, eRecord record) { return value == static_cast<std::uint8_t>(record); }
}  // namespace

NrbfGraph NrbfReader::Read(std::string_view bytes) {
    NrbfReader reader(bytes);
    reader.ReadHeader();
    while (reader.ReadTopLevelRecord()) {
    }
    // Checked only after the last record, since the header names the root before any object has
    // been read.
    if (!reader.graph.objects.contains(reader.graph.rootId)) {
        throw NrbfError("the root object " + Number(reader.graph.rootId) + " is missing");
    }
    // The graph is a member of the local reader, so without std::move it would be copied.
    return std::move(reader.graph);
}

void NrbfReader::ReadHeader() {
    if (bytes.empty()) throw NrbfError("the file is empty");
    if (!Is(Byte(), eRecord::SERIALIZATION_HEADER)) throw NrbfError("not a binary object stream");
    graph.rootId = Int32();
    Int32();  // The header id names remoting headers, which a saved graph has none of.
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != NrbfFormat::MajorVersion || minor != NrbfFormat::MinorVersion) {
        throw NrbfError("format version " + Number(major) + "." + Number(minor) + " is not supported");
    }
}

bool NrbfReader::ReadTopLevelRecord() {
    const std::uint8_t recordType = Byte();
    if (Is(recordType, eRecord::MESSAGE_END)) return false;
    if (Is(recordType, eRecord::BINARY_LIBRARY)) {
        ReadLibrary();
    } else {
        // The returned reference is not needed here, as the object is already filed in the graph.
        ReadObjectRecord(recordType, 0);
    }
    return true;
}

// Reads one value written as a record: a class member or an array element. Only ReadObjectElements
// passes nullRun, because a run of nulls stands for several elements and a member takes exactly
// one value. It is left untouched for anything but a run, so the caller's initial 0 means a single
// value.
NrbfValue NrbfReader::ReadRecordValue(int depth, std::int32_t* nullRun) {
    std::uint8_t recordType = Byte();
    // A library record may come before any record that names the library.
    while (Is(recordType, eRecord::BINARY_LIBRARY)) {
        ReadLibrary();
        recordType = Byte();
    }
    switch (static_cast<eRecord>(recordType)) {
        case eRecord::MEMBER_REFERENCE:
            // The id is not looked up, as the object may come later in the stream. Code that walks
            // the graph has to resolve it.
            return {NrbfValue::eKind::REFERENCE, Int32()};
        case eRecord::OBJECT_NULL:
            return {};
        case eRecord::OBJECT_NULL_MULTIPLE_256:
        case eRecord::OBJECT_NULL_MULTIPLE:
            if (nullRun == nullptr) throw NrbfError("a run of nulls outside an array");
            *nullRun = Is(recordType, eRecord::OBJECT_NULL_MULTIPLE) ? Int32() : Byte();
            // A run of 0 would look to ReadObjectElements like a single value, and a negative one
            // would move its index backwards.
            if (*nullRun < 1) throw NrbfError("an empty run of nulls");
            return {};
        case eRecord::MEMBER_PRIMITIVE_TYPED:
            return ReadPrimitive(Byte());
        default:
            return ReadObjectRecord(recordType, depth);
    }
}

NrbfValue NrbfReader::ReadObjectRecord(std::uint8_t recordType, int depth) {
    // Each level of nesting is another round of recursion on the call stack. A top-level record
    // has depth 0, so depth 16 is still read and 17 is refused.
    if (depth > MaxDepth) throw NrbfError("objects nested too deeply");
    std::int32_t id = 0;
    std::shared_ptr<NrbfClassLayout> layout;
    switch (static_cast<eRecord>(recordType)) {
        case eRecord::CLASS_WITH_ID: {
            id = Int32();
            const std::int32_t layoutId = Int32();
            // The record names an earlier object of the same class, and layouts are filed under
            // the id of the object that brought them.
            const auto found = layouts.find(layoutId);
            if (found == layouts.end())
                throw NrbfError("object " + Number(id) + " uses an unknown class layout");
            return ReadClassObject(id, found->second, depth);
        }
        case eRecord::SYSTEM_CLASS_WITH_MEMBERS:
            layout = ReadClassInfo(id);
            break;
        case eRecord::CLASS_WITH_MEMBERS:
            layout = ReadClassInfo(id);
            ReadLibraryReference();
            break;
        case eRecord::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
            layout = ReadClassInfo(id);
            ReadMemberTypes(*layout);
            break;
        case eRecord::CLASS_WITH_MEMBERS_AND_TYPES:
            layout = ReadClassInfo(id);
            ReadMemberTypes(*layout);
            // The library id follows the type information in the stream, so these two reads cannot
            // be swapped.
            ReadLibraryReference();
            break;
        case eRecord::BINARY_OBJECT_STRING: {
            id = Int32();
            NrbfObject text;
            text.kind = NrbfObject::eKind::STRING;
            text.text = String();
            return Register(id, std::move(text));
        }
        case eRecord::BINARY_ARRAY:
            return ReadBinaryArray(depth);
        case eRecord::ARRAY_SINGLE_PRIMITIVE: {
            id = Int32();
            const std::int32_t length = Int32();
            if (Byte() != static_cast<std::uint8_t>(ePrimitive::INT32)) {
                throw NrbfError("array " + Number(id) + " holds values other than 32-bit integers");
            }
            return ReadInt32Elements(id, length);
        }
        case eRecord::ARRAY_SINGLE_OBJECT:
        case eRecord::ARRAY_SINGLE_STRING: {
            id = Int32();
            const std::int32_t length = Int32();
            // Strings in an array are written as records too, so both array kinds share one
            // reader.
            return ReadObjectElements(id, length, depth);
        }
        default:
            // Nothing has been read since the type byte, so position - 1 is the offset of that
            // byte.
            throw NrbfError("unexpected record type " + Number(recordType) + " at byte " +
                            Number(position - 1));
    }
    // Filed before the members are read, so that an object nested in this one can already reuse
    // the layout.
    if (!layouts.try_emplace(id, layout).second)
        throw NrbfError("object id " + Number(id) + " appears twice");
    return ReadClassObject(id, std::move(layout), depth);
}

NrbfValue NrbfReader::ReadPrimitive(std::uint8_t primitiveType) {
    if (primitiveType != static_cast<std::uint8_t>(ePrimitive::INT32)) {
        throw NrbfError("a value of primitive type " + Number(primitiveType) + " where a UserData has none");
    }
    return {NrbfValue::eKind::INT32, Int32()};
}

std::shared_ptr<NrbfClassLayout> NrbfReader::ReadClassInfo(std::int32_t& id) {
    auto layout = std::make_shared<NrbfClassLayout>();
    id = Int32();
    layout->name = String();
    // A member name takes at least its length byte, hence one byte per item.
    const std::int32_t count = CheckedCount(Int32(), "members", 1);
    for (std::int32_t index = 0; index < count; ++index) layout->memberNames.push_back(String());
    // Without type information every member value is written as a record.
    layout->binaryTypes.assign(layout->memberNames.size(), static_cast<std::uint8_t>(eBinaryType::OBJECT));
    // Placeholders, consulted only for members whose binary type is PRIMITIVE.
    layout->primitiveTypes.assign(layout->memberNames.size(), 0);
    return layout;
}

void NrbfReader::ReadMemberTypes(NrbfClassLayout& layout) {
    // The stream lists the type bytes of all members first and their additional information
    // afterwards, so one combined loop would read the wrong bytes.
    for (std::uint8_t& binaryType : layout.binaryTypes) binaryType = Byte();
    for (std::size_t index = 0; index < layout.binaryTypes.size(); ++index) {
        layout.primitiveTypes[index] = ReadAdditionalTypeInfo(
            layout.binaryTypes[index], "member " + layout.memberNames[index] + " of " + layout.name);
    }
}

std::uint8_t NrbfReader::ReadAdditionalTypeInfo(std::uint8_t binaryType, const std::string& owner) {
    switch (static_cast<eBinaryType>(binaryType)) {
        case eBinaryType::PRIMITIVE:
        case eBinaryType::PRIMITIVE_ARRAY:
            return Byte();
        case eBinaryType::SYSTEM_CLASS:
            // The class name is read only to move past it; leaving it out would shift every later
            // read.
            String();
            return 0;
        case eBinaryType::CLASS:
            String();
            ReadLibraryReference();
            return 0;
        case eBinaryType::STRING:
        case eBinaryType::OBJECT:
        case eBinaryType::OBJECT_ARRAY:
        case eBinaryType::STRING_ARRAY:
            return 0;
    }
    // Reached for a byte above 7, as the switch covers all eight listed types.
    throw NrbfError(owner + ": unknown type " + Number(binaryType));
}

void NrbfReader::ReadLibraryReference() {
    const std::int32_t libraryId = Int32();
    if (!libraries.contains(libraryId)) throw NrbfError("library " + Number(libraryId) + " is unknown");
}

void NrbfReader::ReadLibrary() {
    const std::int32_t id = Int32();
    if (!libraries.try_emplace(id, String()).second)
        throw NrbfError("library id " + Number(id) + " appears twice");
}

NrbfValue NrbfReader::ReadClassObject(std::int32_t id, const std::shared_ptr<const NrbfClassLayout>& layout,
                                      int depth) {
    NrbfObject object;
    object.layout = layout;
    // Values are added as they are read: every one takes input, so a reused layout with many
    // members cannot allocate more than the file pays for.
    for (std::size_t index = 0; index < layout->binaryTypes.size(); ++index) {
        // Primitive members stand in the stream as bare values without a record type byte;
        // everything else, arrays of primitives included, is a record.
        if (layout->binaryTypes[index] == static_cast<std::uint8_t>(eBinaryType::PRIMITIVE)) {
            object.values.push_back(ReadPrimitive(layout->primitiveTypes[index]));
        } else {
            object.values.push_back(ReadRecordValue(depth + 1));
        }
    }
    return Register(id, std::move(object));
}

// A general array record states its shape, rank, length and element type in that order. Once those
// are checked, the elements are read as in the short array records.
NrbfValue NrbfReader::ReadBinaryArray(int depth) {
    const std::int32_t id = Int32();
    if (Byte() != static_cast<std::uint8_t>(NrbfFormat::eArrayShape::SINGLE)) {
        throw NrbfError("array " + Number(id) + " is not a single-dimension array");
    }
    if (Int32() != 1) throw NrbfError("array " + Number(id) + " has more than one dimension");
    const std::int32_t length = Int32();
    const std::uint8_t elementType = Byte();
    const std::uint8_t primitiveType = ReadAdditionalTypeInfo(elementType, "elements of array " + Number(id));
    if (elementType == static_cast<std::uint8_t>(eBinaryType::PRIMITIVE)) {
        if (primitiveType != static_cast<std::uint8_t>(ePrimitive::INT32)) {
            throw NrbfError("array " + Number(id) + " holds values other than 32-bit integers");
        }
        return ReadInt32Elements(id, length);
    }
    return ReadObjectElements(id, length, depth);
}

NrbfValue NrbfReader::ReadObjectElements(std::int32_t id, std::int32_t length, int depth) {
    // A run of nulls fills many elements from a few bytes, so the length is held to the bytes
    // left; otherwise a tiny file could ask for two billion elements.
    length = CheckedCount(length, "array elements", 1);
    NrbfObject array;
    array.kind = NrbfObject::eKind::OBJECT_ARRAY;
    for (std::int32_t index = 0; index < length;) {
        std::int32_t nullRun = 0;
        const NrbfValue element = ReadRecordValue(depth + 1, &nullRun);
        if (nullRun == 0) {
            array.values.push_back(element);
            ++index;
            continue;
        }
        // With length 5 and index 2, a run of 3 fits and 4 is refused. Subtracting avoids the
        // overflow that index + nullRun could cause.
        if (nullRun > length - index) {
            throw NrbfError("a run of nulls overruns array " + Number(id));
        }
        array.values.insert(array.values.end(), static_cast<std::size_t>(nullRun), NrbfValue{});
        index += nullRun;
    }
    return Register(id, std::move(array));
}

NrbfValue NrbfReader::ReadInt32Elements(std::int32_t id, std::int32_t length) {
    // Each integer takes four bytes, so 12 remaining bytes allow at most 3. This check also bounds
    // the reserve below.
    length = CheckedCount(length, "integers", 4);
    NrbfObject array;
    array.kind = NrbfObject::eKind::INT32_ARRAY;
    array.numbers.reserve(static_cast<std::size_t>(length));
    for (std::int32_t index = 0; index < length; ++index) array.numbers.push_back(Int32());
    return Register(id, std::move(array));
}

// Files a finished object and returns a reference to it, so a nested object and one referred to by
// id look the same to the holder. Objects of all kinds share one id space, and a second use of an
// id is refused.
NrbfValue NrbfReader::Register(std::int32_t id, NrbfObject&& object) {
    if (!graph.objects.try_emplace(id, std::move(object)).second) {
        throw NrbfError("object id " + Number(id) + " appears twice");
    }
    return {NrbfValue::eKind::REFERENCE, id};
}

std::uint8_t NrbfReader::Byte() {
    if (position >= bytes.size()) throw NrbfError("the file ends inside a record");
    return static_cast<std::uint8_t>(bytes[position++]);
}

// Reads four bytes, lowest first: 01 02 00 00 gives 513. The bits are gathered unsigned, and FF FF
// FF FF becomes -1 in the final cast.
std::int32_t NrbfReader::Int32() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= static_cast<std::uint32_t>(Byte()) << shift;
    return static_cast<std::int32_t>(bits);
}

// The length prefix holds seven bits per byte, lowest first, with the top bit set while more
// follow: C8 01 is 72 + 128 = 200.
std::string NrbfReader::String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = Byte();
        // The fifth byte may add only three bits, 28 + 3 = 31. A set continuation bit also exceeds
        // 0x07, so the loop ends here at the latest.
        if (shift == 28 && part > 0x07) throw NrbfError("a string length beyond 31 bits");
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) break;
    }
    // Position never passes the size, so the subtraction cannot wrap around.
    if (length > bytes.size() - position) throw NrbfError("a string runs past the end of the file");
    std::string text(bytes.substr(position, length));
    position += length;
    return text;
}

// Refuses a count the remaining bytes cannot hold, before anything is allocated for it. Dividing
// the bytes left, rather than multiplying the count, rules out overflow.
std::int32_t NrbfReader::CheckedCount(std::int32_t count, const char* what, std::size_t bytesPerItem) const {
    if (count < 0) throw NrbfError(std::string("a negative number of ") + what);
    if (static_cast<std::size_t>(count) > (bytes.size() - position) / bytesPerItem) {
        throw NrbfError(std::string("more ") + what + " than the file has bytes for");
    }
    return count;
}
