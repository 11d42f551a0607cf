#include "game/services/save/Serializer.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "game/services/save/NrbfError.h"
#include "game/services/save/NrbfReader.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/UserDataDecoder.h"

#include <exception>
#include <string>

std::filesystem::path Serializer::PreviousPath(const std::filesystem::path& filename) {
    std::filesystem::path previous = filename;
    previous += ".previous";
    return previous;
}

bool Serializer::Save(const std::filesystem::path& filename, const SavedProgress& data) {
    KeepAsPrevious(filename);
    return AtomicFile::Write(filename, NrbfWriter::Write(data));
}

bool Serializer::SaveWithoutPrevious(const std::filesystem::path& filename, const SavedProgress& data) {
    const std::string bytes = NrbfWriter::Write(data);
    return AtomicFile::Write(PreviousPath(filename), bytes) && AtomicFile::Write(filename, bytes);
}

std::optional<SavedProgress> Serializer::Load(const std::filesystem::path& filename) {
    std::optional<SavedProgress> loaded = LoadOne(filename);
    const std::filesystem::path previousPath = PreviousPath(filename);
    std::optional<SavedProgress> previous = LoadOne(previousPath);
    if (loaded && previous) {
        // Progress only grows, so a copy holding more than the newer file shows the newer one
        // damaged: each entry keeps the greater of the two.
        const bool unlockedRose = loaded->unlockedLevels.RaiseTo(previous->unlockedLevels);
        const bool starsRose = loaded->starsLevels.RaiseTo(previous->starsLevels);
        if (unlockedRose || starsRose) {
            Log::Error("Save file " + filename.string() + " holds less progress than " +
                       previousPath.string() + "; the greater value of each level is kept");
        }
    } else if (!loaded) {
        loaded = std::move(previous);
    }
    if (loaded) MarkStarredLevelsCompleted(*loaded, filename);
    return loaded;
}

void Serializer::MarkStarredLevelsCompleted(SavedProgress& data, const std::filesystem::path& filename) {
    // Earlier builds saved a level's stars and then its completed mark, so a previous copy they
    // left can hold the stars alone, and a damaged mark would then lose the level even after
    // the merge. A level's end now saves both at once.
    for (const LevelTable::Entry& stars : data.starsLevels.Entries()) {
        for (int level = 0; level < LevelTable::LevelCount; ++level) {
            const auto index = static_cast<std::size_t>(level);
            if (stars.levels.at(index) <= 0) continue;
            const LevelTable::Levels* unlocked = data.unlockedLevels.Find(stars.theme);
            if (unlocked != nullptr && unlocked->at(index) != 0) continue;
            data.unlockedLevels.FindOrAdd(stars.theme).at(index) = 1;
            Log::Error("Save file " + filename.string() + ": level " + std::to_string(level + 1) + " of " +
                       stars.theme + " has stars but no completed mark; it is taken as completed");
        }
    }
}

void Serializer::KeepAsPrevious(const std::filesystem::path& filename) {
    const SafeFile::Contents contents = SafeFile::ReadOwn(filename, MaxFileSize);
    if (!contents.Ok()) return;
    try {
        static_cast<void>(NrbfReader::Read(contents.bytes));
        AtomicFile::Write(PreviousPath(filename), contents.bytes);
    } catch (const std::exception&) {
        // A file that does not read is no good copy; the next load keeps it aside.
    }
}

std::optional<SavedProgress> Serializer::LoadOne(const std::filesystem::path& filename) {
    const SafeFile::Contents contents = SafeFile::ReadOwn(filename, MaxFileSize);
    // A link, FIFO or device at the name has been logged and kept aside already.
    if (contents.status == SafeFile::eStatus::ABSENT || contents.status == SafeFile::eStatus::NOT_REGULAR) {
        return std::nullopt;
    }
    try {
        if (contents.status == SafeFile::eStatus::TOO_LARGE)
            throw NrbfError("file larger than any save file");
        if (!contents.Ok()) throw NrbfError(contents.problem);
        return UserDataDecoder::Decode(NrbfReader::Read(contents.bytes));
    } catch (const std::exception& failure) {
        Log::Error("Cannot load " + filename.string() + ": " + failure.what());
    }
    AtomicFile::KeepAside(filename);
    return std::nullopt;
}
