#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/mazegen/ThinWallCarver.h"

#include <functional>
#include <set>
#include <utility>

// Creates a generator behaviour with its fields set before its creation runs, as a scene
// builder does.
template <class Generator>
Generator& CreateGenerator(const std::function<void(Generator&)>& setUp) {
    GameObject& object = GameObject::Create("Generator");
    Generator* generator = nullptr;
    {
        const World::ConstructionScope scope;
        generator = &object.AddComponent<Generator>();
        setUp(*generator);
    }
    return *generator;
}

// A border between two cells, the lower-left cell first, so that both directions compare equal.
using Border = std::pair<std::pair<int, int>, std::pair<int, int>>;

inline Border MakeBorder(GridCell a, GridCell b) {
    std::pair<int, int> first{a.x, a.y};
    std::pair<int, int> second{b.x, b.y};
    if (second < first) std::swap(first, second);
    return {first, second};
}

inline std::set<Border> CarvedBorderSet(const ThinWallCarver& maze) {
    std::set<Border> borders;
    for (const CarvedBorder& border : maze.CarvedBorders())
        borders.insert(MakeBorder(border.from, border.to));
    return borders;
}
