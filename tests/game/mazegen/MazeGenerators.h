/*
 * Builds a configured maze generator for a test in one call. Each function creates the holder
 * object first, then hands CreateGenerator a lambda that fills in the size, the holder and the
 * wall and ground templates, and returns the generator so that the test can read its results. The
 * thin-wall and canvas versions also set a cell spacing and add a component to the holder
 * beforehand.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/mazegen/MazeGenerator.h"
#include "game/mazegen/MazeGeneratorBlockTemplate.h"
#include "game/mazegen/MazeGeneratorThinWalls.h"
#include "game/mazegen/MazeGeneratorThinWallsTemplate.h"
#include "game/mazegen/MazeGeneratorUI.h"
#include "game/mazegen/MazeGeneratorUITemplate.h"
#include "game/mazegen/MazeHolder.h"
#include "tests/game/mazegen/MazeGeneratorTestSupport.h"

// The three generators set up as their scenes set them up, each on a new holder "Holder".

inline MazeGenerator& GenerateBlockMaze(int columns, int rows) {
    GameObject& holder = GameObject::Create("Holder");
    // The lambda captures the parameters by reference, so it has to run before this function
    // returns.
    return CreateGenerator<MazeGenerator>([&](MazeGenerator& generator) {
        generator.columns = columns;
        generator.rows = rows;
        generator.mazeHolder = &holder;
        generator.wallTile = &MazeGeneratorBlockTemplate::BuildWall;
        generator.groundTile = &MazeGeneratorBlockTemplate::BuildGround;
    });
}

inline MazeGeneratorThinWalls& GenerateThinWallMaze(int columns, int rows, float spacing = 5.0F,
                                                    Vector3 wallOffset = {}) {
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<MazeHolder>();
    return CreateGenerator<MazeGeneratorThinWalls>([&](MazeGeneratorThinWalls& generator) {
        generator.columns = columns;
        generator.rows = rows;
        generator.CellWidth = spacing;
        generator.CellHeight = spacing;
        generator.mazeHolder = &holder;
        // The templates take the same spacing as CellWidth and CellHeight, so that cell edges meet
        // halfway between centres, 2.5 from each with the default of 5.
        generator.wallTile = MazeGeneratorThinWallsTemplate::Bar(spacing);
        generator.wallTilePosition = wallOffset;
        generator.groundTile = MazeGeneratorThinWallsTemplate::Cell({spacing, spacing});
    });
}

// Canvas units between neighbouring cells.
inline constexpr float kCanvasSpacing = 100.0F;

inline MazeGeneratorUI& GenerateCanvasMaze(int columns, int rows, GameObject* holderParent = nullptr) {
    // A test that needs a Canvas above the maze passes that object as holderParent; by default the
    // parent is null.
    GameObject& holder = GameObject::Create("Holder", holderParent);
    holder.AddComponent<RectTransform>();
    return CreateGenerator<MazeGeneratorUI>([&](MazeGeneratorUI& generator) {
        generator.columns = columns;
        generator.rows = rows;
        generator.CellWidth = kCanvasSpacing;
        generator.CellHeight = kCanvasSpacing;
        generator.mazeHolder = &holder;
        generator.wallTile = MazeGeneratorUITemplate::Bar(kCanvasSpacing);
        generator.groundTile = MazeGeneratorUITemplate::Cell({kCanvasSpacing, kCanvasSpacing});
    });
}
