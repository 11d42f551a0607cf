// levelgen [content-dir]: writes mazes/<Theme>-R/<n>.json for the three themes and the
// best-move table moves.txt. The output depends only on the fixed seeds, so a second run
// rewrites the same files.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/mazegen/LevelGenerator.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a full disk may show only now; the stream is therefore tested
    // afterwards. A failed open is caught by the same test.
    file.close();
    if (!file) Log::Error(fmt::format("Cannot write {}", path.string()));
    return static_cast<bool>(file);
}
}  // namespace

int main(int argc, char** argv) {
    const Engine engine;
    if (argc > 2) {
        Log::Error("Usage: levelgen [content-dir]   (default: the source tree's content folder)");
        return 2;
    }
    const std::filesystem::path content =
        argc == 2 ? std::filesystem::path(argv[1]) : Resources::ContentFolder();
    // One list per theme, by its index in Themes, which must not hold more than three.
    std::array<std::vector<int>, 3> bestSwipes;
    for (std::size_t theme = 0; theme < LevelGenerator::Themes.size(); ++theme) {
        const std::string themeName(LevelGenerator::Themes[theme]);
        const std::vector<GeneratedLevel> levels = LevelGenerator::GenerateTheme(themeName);
        // Stops before this theme's files are touched; those of earlier themes are already
        // written.
        if (static_cast<int>(levels.size()) != LevelGenerator::LevelsPerTheme) return 1;
        const std::filesystem::path folder = content / "mazes" / (themeName + "-R");
        // The error code keeps a failure from throwing; a folder that could not be made shows at
        // the first WriteFile, which cannot open its file and so ends the run.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        for (const GeneratedLevel& generated : levels) {
            if (!WriteFile(folder / fmt::format("{}.json", generated.number), generated.level.ToJson()))
                return 1;
            bestSwipes[theme].push_back(generated.bestSwipes);
            const LevelData& level = generated.level;
            Log::Info(fmt::format("{} {:2}: {} x {:2}, best {:2} swipes, {} enemies, {} traps", themeName,
                                  generated.number, level.columns, level.rows, generated.bestSwipes,
                                  level.enemies.size(), level.traps.size()));
        }
    }
    // Written last, once every level file has succeeded, so a run that stops early leaves the
    // table as it was.
    return WriteFile(content / "moves.txt", LevelGenerator::MovesText(bestSwipes)) ? 0 : 1;
}
