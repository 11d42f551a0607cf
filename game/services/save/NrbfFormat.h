/*
 * Names the numbers that mark records and types in a saved object stream. They are stored in the
 * file as they stand, so changing one makes existing saves unreadable.
 */
#pragma once

#include <cstdint>

// Record, member type and primitive type numbers of the MS-NRBF format.
namespace NrbfFormat {

// The fixed underlying type lets NrbfReader cast any byte to this enum and leave unlisted values
// to a default case.
enum class eRecord : std::uint8_t {
    SERIALIZATION_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

enum class eBinaryType : std::uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class ePrimitive : std::uint8_t {
    BOOLEAN = 1,
    INT32 = 8,
};

enum class eArrayShape : std::uint8_t {
    SINGLE = 0,
};

// NrbfReader refuses a stream unless both version numbers match.
constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

}  // namespace NrbfFormat
