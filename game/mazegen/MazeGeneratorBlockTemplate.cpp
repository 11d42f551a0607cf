#include "game/mazegen/MazeGeneratorBlockTemplate.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeTile.h"
#include "game/mazegen/WallTile.h"
#include "game/ui/WorldBuilder.h"

namespace {
constexpr const char* floorSprite = "Maze/FloorClassic";

void AddPicture(GameObject& block, const char* sprite) {
    // Blocks stand one unit apart, walls and floors alike.
    WorldBuilder::AddSprite(block, sprite, WorldBuilder::TileSize(Vector2::One()));
}
}  // namespace

GameObject& MazeGeneratorBlockTemplate::BuildWall(GameObject* parent) {
    GameObject& block = GameObject::Create("WallBlock", parent);
    AddPicture(block, "Maze/WallClassic");
    // Full size, so that a probe leaving a cell meets it at the cell's edge.
    block.AddComponent<BoxCollider2D>().SetSize(Vector2::One());
    block.AddComponent<WallTile>().mazeTileSprite = floorSprite;
    return block;
}

GameObject& MazeGeneratorBlockTemplate::BuildGround(GameObject* parent) {
    GameObject& block = GameObject::Create("GroundBlock", parent);
    block.SetTag("GroundTile");
    AddPicture(block, floorSprite);
    auto& area = block.AddComponent<BoxCollider2D>();
    area.SetSize(Vector2::One());
    area.SetTrigger(true);
    block.AddComponent<MazeTile>();
    return block;
}
