#pragma once

#include "game/services/save/NrbfGraph.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// Reads one MS-NRBF object graph, up to its MessageEnd record; bytes after it are ignored.
// Every length is checked against the bytes left before anything is allocated, and inline
// objects may nest only a few levels, so no input can make the reader crash or run out of
// memory. Throws NrbfError, saying what is wrong, for anything that is not a well-formed
// stream of the kinds of records a UserData graph can be written with.
class NrbfReader final {
public:
    static NrbfGraph Read(std::string_view bytes);

private:
    explicit NrbfReader(std::string_view data) : bytes(data) {}

    void ReadHeader();
    // A record at the top level; false at the message end.
    bool ReadTopLevelRecord();
    // The value of a member or array element that is written as a record. A run of nulls in
    // an array sets nullRun (when given) to its length.
    NrbfValue ReadRecordValue(int depth, std::int32_t* nullRun = nullptr);
    NrbfValue ReadObjectRecord(std::uint8_t recordType, int depth);
    NrbfValue ReadPrimitive(std::uint8_t primitiveType);

    std::shared_ptr<NrbfClassLayout> ReadClassInfo(std::int32_t& id);
    void ReadMemberTypes(NrbfClassLayout& layout);
    // What follows a binary type: the primitive type of primitives and primitive arrays (0
    // for the other kinds, whose class names are read and passed over).
    std::uint8_t ReadAdditionalTypeInfo(std::uint8_t binaryType, const std::string& owner);
    void ReadLibraryReference();
    void ReadLibrary();
    NrbfValue ReadClassObject(std::int32_t id, const std::shared_ptr<const NrbfClassLayout>& layout,
                              int depth);
    NrbfValue ReadBinaryArray(int depth);
    NrbfValue ReadObjectElements(std::int32_t id, std::int32_t length, int depth);
    NrbfValue ReadInt32Elements(std::int32_t id, std::int32_t length);
    NrbfValue Register(std::int32_t id, NrbfObject&& object);

    std::uint8_t Byte();
    std::int32_t Int32();
    std::string String();
    // A count of items that each take at least bytesPerItem of the bytes left.
    std::int32_t CheckedCount(std::int32_t count, const char* what, std::size_t bytesPerItem) const;

    std::string_view bytes;
    std::size_t position = 0;
    NrbfGraph graph;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts;
};
