/*
 * Turns a level path into a template and the template into a tree of game objects. Register hooks
 * ForPath into the resource lookup; ForPath checks the path and loads the level, and the template
 * it returns calls Build each time it is instantiated. Build asks a SwipeRoute which neighbours
 * are connected, lays cells and wall bars from that, and adds the goal and then the hazards. The
 * MazeHolder on the root receives the level's measures and a pointer to each cell, indexed as the
 * route indexes them.
 */
#include "game/maze/MazeLevelTemplate.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/EndPoint.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/GridIndex.h"
#include "game/mazerules/LevelData.h"
#include "game/mazerules/SwipeRoute.h"
#include "game/ui/WorldBuilder.h"

#include <charconv>
#include <memory>
#include <string>

namespace {
// Sizes in world units; cells stand one unit apart.
constexpr float kWallLength = 1.12F;
// A bar of 1.12 reaches 0.06 past each end of a one-unit side, nearly the 0.07 half thickness of a
// bar crossing there, so corners look closed.
constexpr float kWallThickness = 0.14F;
constexpr float kGoalSize = 0.9F;
// Small enough that a probe from the next cell meets that cell's floor first.
constexpr float kGoalTriggerRadius = 0.3F;

// Draw order on the default layer: floor, trail marks, walls, goal.
constexpr int kFloorOrder = 0;
// Floor pictures overlap their neighbours: thin lines between cells would look like walls.
constexpr Vector2 kFloorSize = WorldBuilder::TileSize(Vector2::One());
// Order 1 stays free for the trail marks, which PlayerTemplate draws between floor and walls.
constexpr int kWallOrder = 2;
constexpr int kGoalOrder = 3;

// An accepted theme also becomes part of the wall and floor picture names, so a new theme needs
// those pictures as well as an entry here.
bool IsTheme(std::string_view theme) { return theme == "Classic" || theme == "Enemies" || theme == "Traps"; }

void AddWall(GameObject& parent, std::string_view theme, Vector2 centre, bool vertical) {
    GameObject& wall = GameObject::Create("Wall", &parent);
    wall.transform().SetLocalPosition(centre);
    // Turning the whole object turns collider and picture together, so both keep the same length
    // and thickness for either direction.
    if (vertical) wall.transform().SetLocalEulerAngles({0, 0, 90});
    wall.AddComponent<BoxCollider2D>().SetSize({kWallLength, kWallThickness});
    WorldBuilder::AddSprite(wall, "Maze/Wall" + std::string(theme), {kWallLength, kWallThickness},
                            eSortingLayer::DEFAULT, kWallOrder);
}

// The colliders are exactly one unit wide although the picture is larger: neighbouring floors meet
// at the border, half a unit from each centre, without overlapping.
GameObject& AddCell(GameObject& parent, std::string_view theme, GridCell cell, bool isIntersection) {
    GameObject& tile =
        GameObject::Create("Tile_" + std::to_string(cell.x) + "_" + std::to_string(cell.y), &parent);
    tile.SetTag("GroundTile");
    tile.transform().SetLocalPosition({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    tile.AddComponent<BoxCollider2D>().SetSize({1.0F, 1.0F});
    tile.AddComponent<MazeTileThinMaze>().isIntersection = isIntersection;
    WorldBuilder::AddSprite(tile, "Maze/Floor" + std::string(theme), kFloorSize, eSortingLayer::DEFAULT,
                            kFloorOrder);
    return tile;
}

// Hidden until it pops in, then it sways gently so that the child keeps seeing it.
std::shared_ptr<const AnimatorController> GoalController() {
    // Built on the first call and then shared by the goals of all mazes.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto hidden = std::make_shared<AnimationClip>("Hidden");
        hidden->Scale("", {{0.0F, Vector3::Zero()}});
        auto popIn = std::make_shared<AnimationClip>("PopIn");
        // Overshoots to 1.25 and is back at full size after 0.4 seconds, the size at which the
        // sway starts, so the change of clip does not show.
        popIn->Scale("", {{0.0F, Vector3::Zero()}, {0.25F, {1.25F, 1.25F, 1.0F}}, {0.4F, Vector3::One()}});
        auto sway = std::make_shared<AnimationClip>("Sway", true);
        sway->Scale("", {{0.0F, Vector3::One()}, {0.6F, {1.08F, 1.08F, 1.0F}}, {1.2F, Vector3::One()}});
        auto made = std::make_shared<AnimatorController>();
        // The goal stays at size zero until the "Animate" trigger is set; the sway follows by
        // itself when the pop-in has ended.
        made->AddState("Hidden", hidden)
            .AddState("PopIn", popIn)
            .AddState("Sway", sway)
            .AddTrigger("Animate")
            .OnTrigger("Hidden", "Animate", "PopIn")
            .AfterClip("PopIn", "Sway");
        return made;
    }();
    return controller;
}

void AddGoal(GameObject& parent, GridCell cell) {
    GameObject& goal = GameObject::Create("Goal", &parent);
    goal.transform().SetLocalPosition({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    auto& trigger = goal.AddComponent<CircleCollider2D>();
    // The pig's circle has the same radius, so the two touch once their centres are 0.6 apart; a
    // pig in the middle of the next cell, one unit away, does not reach the goal.
    trigger.SetRadius(kGoalTriggerRadius);
    trigger.SetTrigger(true);
    WorldBuilder::AddSprite(goal, "Maze/Goal", {kGoalSize, kGoalSize}, eSortingLayer::DEFAULT, kGoalOrder);
    WorldBuilder::AddAnimator(goal, GoalController());
    goal.AddComponent<EndPoint>();
}
}  // namespace

void MazeLevelTemplate::Register(HazardBuilder hazards) {
    Resources::RegisterTemplateFamily(
        "Mazes/", [hazards = std::move(hazards)](std::string_view rest) { return ForPath(rest, hazards); });
}

std::optional<Template> MazeLevelTemplate::ForPath(std::string_view rest, const HazardBuilder& hazards) {
    // For "Classic-R/7" the split is at 7, which leaves "Classic" before it and "7" from position
    // 10 on.
    const std::size_t split = rest.find("-R/");
    if (split == std::string_view::npos) return std::nullopt;
    const std::string theme(rest.substr(0, split));
    const std::string_view digits = rest.substr(split + 3);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must use up all remaining characters: "7a" stops before the end and an empty rest
    // gives an error, so both are refused.
    if (!IsTheme(theme) || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    std::optional<LevelData> level = LevelData::LoadShipped(theme, number);
    if (!level) return std::nullopt;
    // The template keeps its own copies of level, theme and builder, because it may be
    // instantiated after the path text is gone. The level file is read once per lookup, not once
    // per instance.
    return Template([level = std::move(*level), theme, hazards](GameObject* parent) -> GameObject& {
        return Build(level, theme, parent, hazards);
    });
}

GameObject& MazeLevelTemplate::Build(const LevelData& level, std::string_view theme, GameObject* parent,
                                     const HazardBuilder& hazards) {
    const SwipeRoute route(level);
    GameObject& root = GameObject::Create("Maze", parent);
    auto& holder = root.AddComponent<MazeHolder>();
    holder.rows = level.rows;
    holder.columns = level.columns;
    holder.CellWidth = level.CellWidth;
    holder.startX = level.startX;
    holder.startY = level.startY;
    // All slots must exist before the loop, which fills them by index and not in order of
    // creation.
    holder.allTiles.resize(GridSquareCount(level.columns, level.rows), nullptr);

    GameObject& cells = GameObject::Create("Cells", &root);
    GameObject& walls = GameObject::Create("Walls", &root);
    for (int x = 0; x < level.columns; ++x) {
        for (int y = 0; y < level.rows; ++y) {
            const GridCell cell{x, y};
            holder.allTiles[static_cast<std::size_t>(route.Index(cell))] =
                &AddCell(cells, theme, cell, route.IsIntersection(cell));
            const Vector2 centre{static_cast<float>(x), static_cast<float>(y)};
            // Each cell owns its top and right borders; the first row and column also close
            // the frame below and to the left.
            if (!route.IsOpen(cell, WallPosition::Top))
                AddWall(walls, theme, centre + Vector2(0, 0.5F), false);
            if (!route.IsOpen(cell, WallPosition::Right))
                AddWall(walls, theme, centre + Vector2(0.5F, 0), true);
            // A border between two cells is laid once, by the cell below or to the left of it.
            // Nothing lies below cell (2, 0), so that cell adds the bar at (2, -0.5) itself.
            if (y == 0) AddWall(walls, theme, centre - Vector2(0, 0.5F), false);
            if (x == 0) AddWall(walls, theme, centre - Vector2(0.5F, 0), true);
        }
    }
    AddGoal(root, level.goal);
    // An empty std::function throws when called, so a maze without hazards must skip this. The
    // builder runs last and finds cells, walls and goal in place.
    if (hazards) hazards(root, level, theme);
    return root;
}
