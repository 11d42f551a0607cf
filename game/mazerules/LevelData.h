#pragma once

#include "game/mazerules/GridCell.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Picks the volcano's shot sound.
enum class VolcanoType { slow = 0, normal = 1, fast = 2 };

// An open border between two side-by-side cells.
struct OpenBorder final {
    GridCell from;
    GridCell to;

    bool operator==(const OpenBorder&) const = default;
};

// An enemy wandering the corridors from its cell.
struct EnemyData final {
    GridCell cell;
    float speed = 1.0F;
    float thinkingDelay = 0.5F;

    bool operator==(const EnemyData&) const = default;
};

// A volcano on its cell that fires its projectile in a straight line to the target cell.
struct TrapData final {
    GridCell cell;
    GridCell target;
    float bulletSpeed = 0.0F;
    float bulletDelay = 5.0F;
    float timerToDestroy = 20.0F;
    VolcanoType volcanoType = VolcanoType::slow;

    bool operator==(const TrapData&) const = default;
};

// One maze level as stored in content/mazes/<Theme>-R/<n>.json: a perfect maze of cells one
// unit apart, its start and goal, and its hazards. Cells are given as [x, y] = [column, row].
class LevelData final {
public:
    // What the game can play: the reader refuses a level beyond these, so that no file can
    // make the game ask for more memory or time than a phone has (content/mazes/README.md).
    static constexpr int kMaxSide = 32;
    static constexpr int kMaxEnemies = 16;
    static constexpr int kMaxTraps = 16;
    static constexpr float kMinCellWidth = 0.25F;
    static constexpr float kMaxCellWidth = 4.0F;
    static constexpr float kMaxEnemySpeed = 5.0F;
    static constexpr float kMaxThinkingDelay = 10.0F;
    static constexpr float kMaxBulletSpeed = 10.0F;
    static constexpr float kMinBulletDelay = 0.5F;
    static constexpr float kMaxBulletDelay = 60.0F;
    static constexpr float kMaxTimerToDestroy = 600.0F;

    // The level in the file, or nothing and one log line naming the file and its fault.
    static std::optional<LevelData> Load(const std::filesystem::path& path);
    // Level `number` of the theme ("Classic", "Enemies", "Traps") from the content folder:
    // mazes/<theme>-R/<number>.json.
    static std::optional<LevelData> LoadShipped(std::string_view theme, int number);
    // As Load, for text already read; sourceName names it in the log line.
    static std::optional<LevelData> Parse(std::string_view text, std::string_view sourceName);

    // The file text; Parse(ToJson()) gives this level back.
    std::string ToJson() const;

    bool Contains(GridCell cell) const;
    GridCell StartCell() const { return {startX, startY}; }

    int columns = 0;
    int rows = 0;
    // Only scales the camera's view; cells stay one unit apart.
    float CellWidth = 1.0F;
    int startX = 0;
    int startY = 0;
    GridCell goal;
    // Exactly columns × rows − 1 borders joining every cell: a perfect maze.
    std::vector<OpenBorder> openBorders;
    std::vector<EnemyData> enemies;
    std::vector<TrapData> traps;
    // The seed the maze was carved from, when it came from the generator.
    std::optional<std::uint32_t> seed;

    bool operator==(const LevelData&) const = default;
};
