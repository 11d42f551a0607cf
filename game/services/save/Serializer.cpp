#include "game/services/save/Serializer.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/UserDataDecoder.h"

#include <exception>
#include <fstream>
#include <string>
#include <system_error>

namespace {
std::string ReadWhole(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error)) throw NrbfError("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(filename, error);
    if (error) throw NrbfError("cannot read the file size: " + error.message());
    if (size > Serializer::MaxFileSize) throw NrbfError("file larger than any save file");
    std::ifstream file(filename, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file || static_cast<std::uintmax_t>(file.gcount()) != size) throw NrbfError("cannot read the file");
    return bytes;
}
}  // namespace

std::filesystem::path Serializer::PreviousPath(const std::filesystem::path& filename) {
    std::filesystem::path previous = filename;
    previous += ".previous";
    return previous;
}

bool Serializer::Save(const std::filesystem::path& filename, const UserData& data) {
    KeepAsPrevious(filename);
    return AtomicFile::Write(filename, NrbfWriter::Write(data));
}

std::optional<UserData> Serializer::Load(const std::filesystem::path& filename) {
    std::optional<UserData> current = LoadOne(filename);
    const std::filesystem::path previousPath = PreviousPath(filename);
    std::optional<UserData> previous = LoadOne(previousPath);
    if (!previous) return current;
    if (!current) return previous;
    // Progress only grows, so a copy holding more than the newer file shows the newer one
    // damaged: each entry keeps the greater of the two.
    const bool unlockedRose = current->unlockedLevels.RaiseTo(previous->unlockedLevels);
    const bool starsRose = current->starsLevels.RaiseTo(previous->starsLevels);
    if (unlockedRose || starsRose) {
        Log::Error("Save file " + filename.string() + " holds less progress than " + previousPath.string() +
                   "; the greater value of each level is kept");
    }
    return current;
}

void Serializer::KeepAsPrevious(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::exists(filename, error)) return;
    try {
        const std::string bytes = ReadWhole(filename);
        static_cast<void>(NrbfReader::Read(bytes));
        AtomicFile::Write(PreviousPath(filename), bytes);
    } catch (const std::exception&) {
        // A file that does not read is no good copy; the next load keeps it aside.
    }
}

std::optional<UserData> Serializer::LoadOne(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::exists(filename, error)) return std::nullopt;
    try {
        return UserDataDecoder::Decode(NrbfReader::Read(ReadWhole(filename)));
    } catch (const std::exception& failure) {
        Log::Error("Cannot load " + filename.string() + ": " + failure.what());
    }
    AtomicFile::KeepAside(filename);
    return std::nullopt;
}
