/*
 * Builds the pieces of the jump course as plain object trees: block sets, enemies and the
 * princess. The lists return builder functions, so a piece comes into being only when a template
 * is called with a parent. Other code finds parts by child index and by the number in a set's
 * name, so names and the order in which children are created are part of the contract.
 */
#include "game/minigames/jump/Game4JumpTemplates.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

namespace {
// The block picture is 300 × 200 pixels with its top face 20 pixels below its top edge.
constexpr Vector2 kBlockPictureSize{1.5F, 1.0F};
// The picture is 1.0 high for 200 pixels, so its top face lies 0.5 - 0.1 = 0.4 above its centre.
// Lowering the picture by that much brings the face to the block's position.
constexpr float kBlockPictureBelow = 0.4F;
// Narrower than a step, so that a hop into a gap finds nothing.
constexpr Vector2 kBlockColliderSize{1.3F, 0.5F};
constexpr Vector2 kEnemySize{1.8F, 1.8F};
constexpr float kEnemyPeek = 0.4F;
constexpr Vector2 kPrincessSize{1.9F, 1.69F};
constexpr Vector2 kHeartsSize{1.4F, 1.0F};
// The controller puts the princess this far above her block.
constexpr float kPrincessAboveBlock = 1.15F;

void AddBlockPicture(GameObject& block) {
    GameObject& picture = GameObject::Create("picture", &block);
    picture.transform().SetLocalPosition({0.0F, -kBlockPictureBelow, 0.0F});
    WorldBuilder::AddSprite(picture, "Jump/BlockGrass", kBlockPictureSize);
}

// The offset of half the height, -0.25, puts the collider's top edge on the block's position. At
// 1.3 wide on steps of 1.6 it leaves 0.3 open between neighbours.
void AddBlockCollider(GameObject& block) {
    auto& collider = block.AddComponent<BoxCollider2D>();
    collider.SetSize(kBlockColliderSize);
    collider.SetOffset({0.0F, -kBlockColliderSize.y * 0.5F});
}

// Step 0 is the set's own position and step 2 is at (3.2, 1.7). The step constants must agree with
// the controller's singBlockXdist and singBlockYdist, or hops would miss the blocks.
Vector3 StepPosition(int step) {
    return {Game4JumpTemplates::kStepX * static_cast<float>(step),
            Game4JumpTemplates::kStepY * static_cast<float>(step), 0.0F};
}

GameObject& BuildEnemy(const char* name, GameObject* parent) {
    GameObject& enemy = GameObject::Create(fmt::format("Enemy{0}", name), parent);
    // Hangs below the root but for the top of its head: created on the screen's bottom edge,
    // it starts nearly out of view and shows whole once it has risen.
    GameObject& picture = GameObject::Create("picture", &enemy);
    // The centre lies at 0.4 - 0.9 = -0.5, so the upper edge stands 0.4 above the root.
    picture.transform().SetLocalPosition({0.0F, kEnemyPeek - kEnemySize.y * 0.5F, 0.0F});
    WorldBuilder::AddSprite(picture, fmt::format("Jump/Enemy{0}", name), kEnemySize, eSortingLayer::BEHIND);
    return enemy;
}
}  // namespace

std::vector<Template> Game4JumpTemplates::BlockSets() {
    // A template takes only the parent, so each lambda fixes the block count for its set.
    return {[](GameObject* parent) -> GameObject& { return BuildBlockSet(3, parent); },
            [](GameObject* parent) -> GameObject& { return BuildBlockSet(4, parent); }, &BuildFinalSet,
            [](GameObject* parent) -> GameObject& { return BuildBlockSet(2, parent); }};
}

GameObject& Game4JumpTemplates::BuildBlockSet(int blocks, GameObject* parent) {
    // The number in the name is read back as the set's length, so it must be the real block count.
    GameObject& set = GameObject::Create(fmt::format("BlockSet-{0}", blocks), parent);
    for (int step = 0; step < blocks; ++step) {
        GameObject& block = GameObject::Create(fmt::format("Block{0}", step), &set);
        block.transform().SetLocalPosition(StepPosition(step));
        AddBlockPicture(block);
        AddBlockCollider(block);
    }
    // Created after the blocks because the respawn point is looked up as the last child; anything
    // added later would take its place.
    GameObject::Create("respawnMarker", &set).transform().SetLocalPosition(StepPosition(blocks - 1));
    return set;
}

// The root is itself the first block. Its picture becomes child 0, which makes the princess's
// block child 1, as kPrincessBlockChild says, and the marker comes last.
GameObject& Game4JumpTemplates::BuildFinalSet(GameObject* parent) {
    GameObject& set = GameObject::Create("BlockSetFinal-2", parent);
    AddBlockCollider(set);
    AddBlockPicture(set);
    GameObject& princessBlock = GameObject::Create("princessBlock", &set);
    princessBlock.transform().SetLocalPosition(StepPosition(1));
    AddBlockPicture(princessBlock);
    AddBlockCollider(princessBlock);
    GameObject::Create("respawnMarker", &set).transform().SetLocalPosition(StepPosition(1));
    return set;
}

std::vector<Template> Game4JumpTemplates::Enemies() {
    std::vector<Template> templates;
    for (const char* name : {"Wolf", "Bat", "Troll", "Dragon"}) {
        // Captures the pointer by value. It points to a string literal, so it stays valid after
        // the loop has ended.
        templates.emplace_back(
            [name](GameObject* parent) -> GameObject& { return BuildEnemy(name, parent); });
    }
    return templates;
}

GameObject& Game4JumpTemplates::BuildPrincess(GameObject* parent) {
    GameObject& princess = GameObject::Create("Princess", parent);
    // Created before the picture to match kPrincessHeartsChild and kPrincessPictureChild.
    GameObject& hearts = GameObject::Create("hearts", &princess);
    hearts.transform().SetLocalPosition({-0.2F, 0.75F, 0.0F});
    WorldBuilder::AddSprite(hearts, "Jump/LoveHearts", kHeartsSize, eSortingLayer::FRONT);
    // The centre goes to 0.845 - 1.15 = -0.305, so the lower edge lies 1.15 below the root.
    GameObject& picture = GameObject::Create("picture", &princess);
    // Her feet on the block below the root.
    picture.transform().SetLocalPosition({0.0F, kPrincessSize.y * 0.5F - kPrincessAboveBlock, 0.0F});
    WorldBuilder::AddSprite(picture, "Duel/Princess", kPrincessSize, eSortingLayer::FRONT);
    return princess;
}

std::vector<std::string> Game4JumpTemplates::BlockSprites() {
    return {"Jump/BlockGrass", "Jump/BlockCloud", "Jump/BlockCandy", "Jump/BlockStone"};
}

// The standing picture must stay first: the scene takes the front entry for the new pig.
std::vector<std::string> Game4JumpTemplates::PlayerSprites() {
    return {"Jump/PigStand", "Jump/PigHop1", "Jump/PigHop2", "Jump/PigHop3", "Jump/PigHop4"};
}
