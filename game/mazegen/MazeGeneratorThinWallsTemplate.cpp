#include "game/mazegen/MazeGeneratorThinWallsTemplate.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/ui/WorldBuilder.h"

namespace {
// As a fraction of the border's length.
constexpr float barThickness = 0.12F;
// Draw order on the default layer: floor below walls.
constexpr int floorOrder = 0;
constexpr int wallOrder = 2;
}  // namespace

Template MazeGeneratorThinWallsTemplate::Cell(Vector2 size) {
    return [size](GameObject* parent) -> GameObject& {
        GameObject& cell = GameObject::Create("Tile", parent);
        cell.SetTag("GroundTile");
        auto& area = cell.AddComponent<BoxCollider2D>();
        area.SetSize(size);
        area.SetTrigger(true);
        cell.AddComponent<MazeTileThinMaze>();
        WorldBuilder::AddSprite(cell, "Maze/FloorClassic", WorldBuilder::TileSize(size),
                                eSortingLayer::DEFAULT, floorOrder);
        return cell;
    };
}

Template MazeGeneratorThinWallsTemplate::Bar(float length) {
    return [length](GameObject* parent) -> GameObject& {
        const float thickness = length * barThickness;
        GameObject& bar = GameObject::Create("Wall", parent);
        // Longer than the border by its thickness, so that bars meet at the corners.
        bar.AddComponent<BoxCollider2D>().SetSize({thickness, length + thickness});
        // The wall picture lies flat; the bar stands upright.
        GameObject& picture = GameObject::Create("Picture", &bar);
        picture.transform().SetLocalEulerAngles({0, 0, 90});
        WorldBuilder::AddSprite(picture, "Maze/WallClassic", {length + thickness, thickness},
                                eSortingLayer::DEFAULT, wallOrder);
        return bar;
    };
}
