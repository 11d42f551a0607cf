#pragma once

#include "game/services/save/SavedProgress.h"

#include <cstddef>
#include <filesystem>
#include <optional>

// Reads and writes the save file: one UserData object graph in the platform's binary object
// format (MS-NRBF), so that files move between this game and the platform's build of it.
// Beside it stays the file as it was before the last save (<filename>.previous): progress
// only grows, so a load takes the greater value of each entry of the two, and damage to one
// file that still reads as a smaller progress never costs the child a level.
class Serializer final {
public:
    // Save files of this game are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t MaxFileSize = std::size_t{1} << 20;

    // Keeps the file in place as the previous copy, then replaces it as a whole or not at
    // all. On failure the old file stays, the failure is logged and false is returned; the
    // record in memory is untouched either way.
    static bool Save(const std::filesystem::path& filename, const SavedProgress& data);
    // Writes the file and its previous copy both as the given record, so that no older
    // progress stays beside it (a deliberate reset).
    static bool SaveWithoutPrevious(const std::filesystem::path& filename, const SavedProgress& data);
    // Nothing when neither the file nor its previous copy exists. An unreadable file is
    // logged, counts as absent and is kept aside (AtomicFile::KeepAside) so that the next
    // save does not destroy it. When both read, each entry is the greater of the two, with a
    // log line when the previous copy held more. A level with stars and no completed mark is
    // taken as completed (with a log line).
    static std::optional<SavedProgress> Load(const std::filesystem::path& filename);

    static std::filesystem::path PreviousPath(const std::filesystem::path& filename);

private:
    static void MarkStarredLevelsCompleted(SavedProgress& data, const std::filesystem::path& filename);
    static void KeepAsPrevious(const std::filesystem::path& filename);
    static std::optional<SavedProgress> LoadOne(const std::filesystem::path& filename);
};
