/*
 * Turns a wall block into floor in place, keeping the same game object and changing its parts.
 */
#include "game/mazegen/WallTile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mazegen/MazeTile.h"

void WallTile::ConvertToMazeTile() {
    GameObject& block = gameObject();
    // Without this guard a second call would halve the box again, from 1 to 0.5 to 0.25.
    if (block.GetComponent<MazeTile>() != nullptr) return;
    if (auto* picture = block.GetComponent<SpriteRenderer>()) picture->sprite = mazeTileSprite;
    if (auto* box = block.GetComponent<BoxCollider2D>()) {
        box->SetSize(box->size() * 0.5F);
        box->SetTrigger(true);
    }
    block.AddComponent<MazeTile>().position = position;
    block.SetTag("GroundTile");
    // Removes only this behaviour, not the block, and comes last because its fields are read
    // above.
    GameObject::Destroy(*this);
}
