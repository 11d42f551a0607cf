/*
 * Walks a stream of binary records from the first byte and turns it into lines of text with an
 * offset and a depth. Lister::Run() calls Record() until the end record; Record() reads one record
 * and, for classes and general arrays, goes through Values() or itself for what is nested inside.
 * All reading moves one shared cursor, so fields must be read in stream order. ListNrbf() returns
 * the records, ListingText() indents them, and RecordBoundaries() keeps just the offsets.
 */
#include "tests/game/services/save/nrbf/NrbfListing.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {
const std::string Core = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string Args = "[[System.String, " + Core + "],[System.Int32[], " + Core + "]]";
// Matched against the whole name, so a type with another version or key token is shown in full.
const std::vector<std::pair<std::string, std::string>> ShortNames = {
    {"System.Collections.Generic.KeyValuePair`2" + Args + "[]", "<PairArray>"},
    {"System.Collections.Generic.KeyValuePair`2" + Args, "<Pair>"},
    {"System.Collections.Generic.Dictionary`2" + Args, "<Dictionary>"},
    {"System.Collections.Generic.GenericEqualityComparer`1[[System.String, " + Core + "]]", "<Comparer>"},
    {"Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "<GameLibrary>"},
};

std::string Short(const std::string& name) {
    for (const auto& [full, token] : ShortNames) {
        if (name == full) return token;
    }
    return "\"" + name + "\"";
}

// One member of a class layout; primitive is filled in only when binaryType is 0 or 7.
struct Member {
    std::string name;
    int binaryType = 0;
    int primitive = 0;
};

// Holds a view of the bytes, not a copy, so the caller's data must outlive it. One instance reads
// one stream, once.
class Lister {
public:
    explicit Lister(std::string_view data) : bytes(data) {}

    // Returns only at MessageEnd; a stream cut short before it throws from U8() or Str().
    std::vector<ListedRecord> Run() {
        bool ended = false;
        while (!ended) ended = Record(0);
        return std::move(records);
    }
    std::size_t Offset() const { return at; }

private:
    std::uint8_t U8() {
        if (at >= bytes.size()) throw std::runtime_error("truncated");
        return static_cast<std::uint8_t>(bytes[at++]);
    }
    std::int32_t I32() {
        std::uint32_t value = 0;
        // Low byte first; the shift is done unsigned so that a top byte of 0x80 or more cannot
        // overflow an int.
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{U8()} << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    // The length has seven bits per byte, low bits first: C8 01 is 0x48 + (1 << 7) = 200. A fifth
    // byte that still asks for more is refused.
    std::string Str() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = U8();
            length |= std::uint32_t{part & 0x7Fu} << shift;
            if (!(part & 0x80)) break;
            if (shift >= 28) throw std::runtime_error("bad length");
        }
        // The cursor never passes the end, so the subtraction cannot go below zero.
        if (length > bytes.size() - at) throw std::runtime_error("truncated string");
        std::string text(bytes.substr(at, length));
        at += length;
        return text;
    }
    void Add(std::size_t offset, int depth, std::string text) {
        records.push_back({offset, depth, std::move(text)});
    }

    // All names come first, then all type codes. The details of the types follow after that and
    // are left for TypeInfo(), which must therefore run next.
    std::vector<Member> Members(bool typed) {
        const std::int32_t count = I32();
        std::vector<Member> members(static_cast<std::size_t>(count));
        for (Member& member : members) member.name = Str();
        if (!typed) return members;
        for (Member& member : members) member.binaryType = U8();
        return members;
    }

    // Reads the details after the type codes while it writes the text, and stores each primitive
    // code in its member for Values() to use. Code 1 has no detail in the stream. An Int32 member
    // shows as Version:Primitive(8).
    std::string TypeInfo(std::vector<Member>& members) {
        std::string text = "[";
        for (Member& member : members) {
            if (text.size() > 1) text += ", ";
            text += member.name + ":";
            switch (member.binaryType) {
                case 0:
                    member.primitive = U8();
                    text += "Primitive(" + std::to_string(member.primitive) + ")";
                    break;
                case 1:
                    text += "String";
                    break;
                case 3:
                    text += "SystemClass(" + Short(Str()) + ")";
                    break;
                case 7:
                    member.primitive = U8();
                    text += "PrimitiveArray(" + std::to_string(member.primitive) + ")";
                    break;
                default:
                    throw std::runtime_error("member type " + std::to_string(member.binaryType));
            }
        }
        return text + "]";
    }

    // Int32 members lie in the stream as four bare bytes with no record around them; a member of
    // another type is a record of its own, read at the same depth.
    void Values(const std::vector<Member>& members, int depth) {
        for (const Member& member : members) {
            if (member.binaryType == 0) {
                if (member.primitive != 8)
                    throw std::runtime_error("primitive " + std::to_string(member.primitive));
                // Taken before the call, because arguments may be evaluated in any order and I32()
                // moves the cursor.
                const std::size_t offset = at;
                Add(offset, depth, "Int32 " + std::to_string(I32()));
            } else {
                Record(depth);
            }
        }
    }

    // Returns true at MessageEnd.
    bool Record(int depth) {
        const std::size_t offset = at;
        const int type = U8();
        switch (type) {
            case 0: {
                // Separate declarators are evaluated left to right; the same reads inside one +
                // expression would have no fixed order.
                const std::int32_t root = I32(), header = I32(), major = I32(), minor = I32();
                Add(offset, depth,
                    "SerializationHeader root=" + std::to_string(root) + " header=" + std::to_string(header) +
                        " version=" + std::to_string(major) + "." + std::to_string(minor));
                return false;
            }
            case 1: {
                const std::int32_t id = I32(), layout = I32();
                Add(offset, depth,
                    "ClassWithId id=" + std::to_string(id) + " layout=" + std::to_string(layout));
                // This record carries no names or types: layout is the id of an earlier full class
                // record whose members it shares.
                Values(layouts.at(layout), depth + 1);
                return false;
            }
            case 4:
            case 5: {
                const std::int32_t id = I32();
                const std::string name = Str();
                std::vector<Member> members = Members(true);
                std::string text =
                    std::string(type == 4 ? "SystemClassWithMembersAndTypes" : "ClassWithMembersAndTypes") +
                    " id=" + std::to_string(id) + " " + Short(name) + " " + TypeInfo(members);
                if (type == 5) text += " library=" + std::to_string(I32());
                Add(offset, depth, text);
                // Stored before the values are read, so that an object nested in them can already
                // refer to this layout by id.
                layouts[id] = members;
                Values(members, depth + 1);
                return false;
            }
            case 6: {
                const std::int32_t id = I32();
                Add(offset, depth, "BinaryObjectString id=" + std::to_string(id) + " " + Short(Str()));
                return false;
            }
            case 7: {
                const std::int32_t id = I32();
                const int shape = U8();
                const std::int32_t rank = I32();
                const std::int32_t length = I32();
                const int elementType = U8();
                // Only one-dimensional arrays of a system class pass; a general array of
                // primitives is refused here.
                if (shape != 0 || rank != 1 || elementType != 3) throw std::runtime_error("array shape");
                Add(offset, depth,
                    "BinaryArray id=" + std::to_string(id) + " length=" + std::to_string(length) +
                        " SystemClass(" + Short(Str()) + ")");
                for (std::int32_t i = 0; i < length; ++i) Record(depth + 1);
                return false;
            }
            case 9:
                Add(offset, depth, "MemberReference id=" + std::to_string(I32()));
                return false;
            case 10:
                Add(offset, depth, "ObjectNull");
                return false;
            case 11:
                Add(offset, depth, "MessageEnd");
                return true;
            case 12: {
                const std::int32_t id = I32();
                Add(offset, depth, "BinaryLibrary id=" + std::to_string(id) + " " + Short(Str()));
                return false;
            }
            case 15: {
                const std::int32_t id = I32(), length = I32();
                const int primitive = U8();
                if (primitive != 8) throw std::runtime_error("array primitive");
                std::string text = "ArraySinglePrimitive id=" + std::to_string(id) + " Int32[" +
                                   std::to_string(length) + "]";
                // The elements stay on the array's own line, so they add no entries of their own.
                for (std::int32_t i = 0; i < length; ++i) text += " " + std::to_string(I32());
                Add(offset, depth, text);
                return false;
            }
            default:
                throw std::runtime_error("record type " + std::to_string(type));
        }
    }

    std::string_view bytes;
    std::size_t at = 0;
    std::vector<ListedRecord> records;
    std::map<std::int32_t, std::vector<Member>> layouts;
};
}  // namespace

std::vector<ListedRecord> ListNrbf(std::string_view bytes) { return Lister(bytes).Run(); }

std::string ListingText(const std::vector<ListedRecord>& records) {
    std::string text;
    for (const ListedRecord& record : records) {
        text += std::string(static_cast<std::size_t>(record.depth) * 2, ' ') + record.text + "\n";
    }
    return text;
}

// Lines starting with "Int32 " are bare member values, not records, and are left out. Offset() is
// read after Run(), when the cursor stands just past MessageEnd.
std::vector<std::size_t> RecordBoundaries(std::string_view bytes) {
    Lister lister(bytes);
    std::vector<std::size_t> boundaries;
    for (const ListedRecord& record : lister.Run()) {
        if (record.text.rfind("Int32 ", 0) != 0) boundaries.push_back(record.offset);
    }
    boundaries.push_back(lister.Offset());
    return boundaries;
}
