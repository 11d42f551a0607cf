#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

class SpriteRenderer;
class Transform;

// One piece of the road. When the racer has left it behind (it is out of every camera's
// view) it leapfrogs the piece ahead, its picture mirrored top to bottom against its last
// pass and its trees scattered afresh, so that two pieces make an endless road.
class GroundParallax final : public Behaviour {
public:
    // Two pieces of 20.48 units laid end to end.
    static constexpr float kJump = 40.96F;
    static constexpr float kTreeScatter = 2.0F;

    std::vector<Transform*> trees;
    std::vector<std::string> treeSprites;
    SpriteRenderer* rend = nullptr;
    // Each tree's local y as laid out, recorded on creation.
    std::vector<float> startingYPos;

    void OnCreate() override;
    void OnBecameInvisible() override;

private:
    void ScatterTrees();
};
