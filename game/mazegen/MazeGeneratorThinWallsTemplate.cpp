#include "game/mazegen/MazeGeneratorThinWallsTemplate.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeTileThinMaze.h"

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
        auto& picture = cell.AddComponent<SpriteRenderer>();
        picture.sprite = "Maze/FloorClassic";
        picture.size = size;
        picture.sortingOrder = floorOrder;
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
        auto& sprite = picture.AddComponent<SpriteRenderer>();
        sprite.sprite = "Maze/WallClassic";
        sprite.size = {length + thickness, thickness};
        sprite.sortingOrder = wallOrder;
        return bar;
    };
}
