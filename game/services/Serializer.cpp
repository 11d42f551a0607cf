/*
 * Turns the user's record into file bytes and back. Saving encodes the whole record first and then
 * hands the bytes to AtomicFile; loading runs through ReadWhole, NrbfReader and UserDataDecoder,
 * whose exceptions all end in the one handler in Load.
 */
#include "game/services/Serializer.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/services/NrbfError.h"
#include "game/services/NrbfReader.h"
#include "game/services/NrbfWriter.h"
#include "game/services/UserDataDecoder.h"

#include <exception>
#include <fstream>
#include <string>
#include <system_error>

namespace {
// Throws on every failure, never returning part of a file. The size is checked before the buffer
// is allocated, so an oversized file costs no memory.
std::string ReadWhole(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error)) throw NrbfError("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(filename, error);
    if (error) throw NrbfError("cannot read the file size: " + error.message());
    if (size > Serializer::MaxFileSize) throw NrbfError("file larger than any save file");
    std::ifstream file(filename, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken ends the read early and is refused here.
    if (!file || static_cast<std::uintmax_t>(file.gcount()) != size) throw NrbfError("cannot read the file");
    return bytes;
}
}  // namespace

bool Serializer::Save(const std::filesystem::path& filename, const UserData& data) {
    return AtomicFile::Write(filename, NrbfWriter::Write(data));
}

std::optional<UserData> Serializer::Load(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::exists(filename, error)) return std::nullopt;
    try {
        return UserDataDecoder::Decode(NrbfReader::Read(ReadWhole(filename)));
    } catch (const std::exception& failure) {
        Log::Error("Cannot load " + filename.string() + ": " + failure.what());
    }
    // Reached only after a failure: a decoded record has already returned.
    AtomicFile::KeepAside(filename);
    return std::nullopt;
}
