/*
 * Moves a road piece ahead by a fixed jump each time it leaves view, then flips its picture and
 * rearranges its trees around the heights recorded on creation.
 */
#include "game/minigames/racing/GroundParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void GroundParallax::OnCreate() {
    rend = gameObject().GetComponent<SpriteRenderer>();
    startingYPos.clear();
    // A missing tree still gets an entry, so both lists keep matching indexes.
    for (const Transform* tree : trees)
        startingYPos.push_back(tree != nullptr ? tree->localPosition().y : 0.0F);
    ScatterTrees();
}

void GroundParallax::OnBecameInvisible() {
    const Vector3 position = transform().position();
    transform().SetPosition({position.x, position.y + kJump, 0.0F});
    if (rend != nullptr) rend->flipY = !rend->flipY;
    ScatterTrees();
}

void GroundParallax::ScatterTrees() {
    for (std::size_t index = 0; index < trees.size() && index < startingYPos.size(); ++index) {
        Transform* tree = trees[index];
        if (tree == nullptr) continue;
        const float offset = Random::Range(-kTreeScatter, kTreeScatter);
        // The offset is added to the recorded height, not the current one, so passes do not add
        // up: a tree laid out at 3 stays between 1 and 5.
        tree->SetLocalPosition({tree->localPosition().x, startingYPos[index] + offset, 0.0F});
        if (treeSprites.empty()) continue;
        const int picture = Random::Range(0, static_cast<int>(treeSprites.size()));
        if (auto* renderer = tree->gameObject().GetComponent<SpriteRenderer>())
            renderer->sprite = treeSprites[static_cast<std::size_t>(picture)];
    }
}
