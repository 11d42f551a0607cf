#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/maze/MazeLevelTemplate.h"
#include "game/mazerules/LevelData.h"

#include <cmath>
#include <functional>
#include <string>

// A small hand-built maze for the hazards, cells one unit apart:
//
//   (0,1)   (1,1)   (2,1)      three dead ends on top
//     |       |       |
//   (0,0) - (1,0) - (2,0)      two corners and, between them, a junction open up,
//                              left and right
namespace HazardTestMaze {
inline LevelData Level() {
    LevelData level;
    level.columns = 3;
    level.rows = 2;
    level.startX = 0;
    level.startY = 1;
    level.goal = {2, 1};
    level.openBorders = {
        {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}, {{2, 0}, {2, 1}}};
    return level;
}

// Builds the maze with the given extra objects under its root, all created together as a
// level template is.
inline GameObject& Build(const std::function<void(GameObject& root)>& addHazards) {
    const LevelData level = Level();
    return GameObject::Instantiate([&level, &addHazards](GameObject* parent) -> GameObject& {
        GameObject& root = MazeLevelTemplate::Build(level, "Enemies", parent);
        addHazards(root);
        return root;
    });
}

inline Vector3 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0.0F}; }

inline bool IsOn(Vector3 position, int x, int y) { return Vector3::Distance(position, Cell(x, y)) < 1e-4F; }

// Game times at which a clip whose name contains `clip` started.
inline std::vector<double> PlayTimes(const std::string& clip) {
    std::vector<double> times;
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && event.clip.find(clip) != std::string::npos)
            times.push_back(event.gameTime);
    }
    return times;
}
}  // namespace HazardTestMaze
