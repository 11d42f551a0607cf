#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// An object graph as read from an MS-NRBF stream, before any meaning is given to it.

// The member list of a class record, shared by every object that reuses it.
struct NrbfClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    // Per member: how its value is written (an NrbfFormat::eBinaryType) and, for primitive
    // members, the primitive type.
    std::vector<std::uint8_t> binaryTypes;
    std::vector<std::uint8_t> primitiveTypes;
};

struct NrbfValue {
    enum class eKind { NUL, INT32, REFERENCE };
    eKind kind = eKind::NUL;
    // The integer, or the id of the object referred to.
    std::int32_t number = 0;
};

struct NrbfObject {
    enum class eKind { CLASS, STRING, INT32_ARRAY, OBJECT_ARRAY };
    eKind kind = eKind::CLASS;
    std::shared_ptr<const NrbfClassLayout> layout;  // CLASS
    std::string text;                               // STRING
    std::vector<NrbfValue> values;                  // CLASS members in layout order, OBJECT_ARRAY elements
    std::vector<std::int32_t> numbers;              // INT32_ARRAY

    // Null when the class has no member of that name.
    const NrbfValue* Member(std::string_view name) const {
        for (std::size_t index = 0; index < layout->memberNames.size(); ++index) {
            if (layout->memberNames[index] == name) return &values[index];
        }
        return nullptr;
    }
};

struct NrbfGraph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, NrbfObject> objects;
};
