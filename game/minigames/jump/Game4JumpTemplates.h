#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

// The jump course's pieces: block sets, the enemies that pop up and the princess, and the
// pictures the course and the pig wear. A block's own position is the point the pig stands
// on: its picture hangs below it and its collider's top edge lies on it.
class Game4JumpTemplates final {
public:
    // One step between blocks inside a set, as the controller's defaults have it.
    static constexpr float kStepX = 1.6F;
    static constexpr float kStepY = 0.85F;
    // The final set's child that is the princess's block.
    static constexpr int kPrincessBlockChild = 1;
    // The princess's children: the hearts shown when the pig arrives, then the princess herself.
    static constexpr int kPrincessHeartsChild = 0;
    static constexpr int kPrincessPictureChild = 1;

    // "BlockSet-3", "BlockSet-4", the final "BlockSetFinal-2" (its collider on the root),
    // "BlockSet-2": the final set is at position 2 as the controller expects.
    static std::vector<Template> BlockSets();
    // A set of that many blocks one step apart, then its respawn marker on the last block.
    static GameObject& BuildBlockSet(int blocks, GameObject* parent);
    // Two blocks: the root is the first (with the collider), then the princess's block.
    static GameObject& BuildFinalSet(GameObject* parent);
    static std::vector<Template> Enemies();
    // The root is where she stands, kPrincessHeight above her block.
    static GameObject& BuildPrincess(GameObject* parent);

    // Index 1 is the pale one that takes a tint.
    static std::vector<std::string> BlockSprites();
    // Standing, then the four hop frames.
    static std::vector<std::string> PlayerSprites();
};
