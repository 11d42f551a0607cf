/*
 * Checks how a thin-wall tile finds its surroundings with DetectNeighbours and removes a bar with
 * DestroyWall. MakePlus lays out a centre cell, four cells around it and bars on the chosen sides;
 * the tests then call the centre's methods and compare its links and walls with the pointers kept
 * in Plus. The probes read what stands in the scene, so the objects have to be in place before
 * DetectNeighbours runs.
 */
#include "engine/core/World.h"
#include "game/mazegen/MazeGeneratorThinWallsTemplate.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Serves both as the distance between cell centres and as the size given to the templates, so that
// the cells adjoin.
constexpr float spacing = 5.0F;

// Points at scene objects without owning them, so a Plus must not be used after World::ClearScene.
// A bar pointer stays null for an open side, which is also what the tile's wall field should hold
// there.
struct Plus final {
    MazeTileThinMaze* centre = nullptr;
    MazeTileThinMaze* left = nullptr;
    MazeTileThinMaze* right = nullptr;
    MazeTileThinMaze* top = nullptr;
    MazeTileThinMaze* bottom = nullptr;
    GameObject* barLeft = nullptr;
    GameObject* barRight = nullptr;
    GameObject* barTop = nullptr;
    GameObject* barBottom = nullptr;
};

MazeTileThinMaze& AddCell(Vector2 position) {
    GameObject& cell = GameObject::Instantiate(MazeGeneratorThinWallsTemplate::Cell({spacing, spacing}),
                                               {position.x, position.y, 0.0F});
    return *cell.GetComponent<MazeTileThinMaze>();
}

// Returns null for an open side. An unturned bar stands upright, so a top or bottom bar is rotated
// by 90 degrees to lie along its border.
GameObject* AddBar(bool closed, Vector2 position, bool horizontal) {
    if (!closed) return nullptr;
    return &GameObject::Instantiate(MazeGeneratorThinWallsTemplate::Bar(spacing),
                                    {position.x, position.y, 0.0F},
                                    horizontal ? Quaternion::AngleZ(90.0F) : Quaternion::Identity());
}

// A cell at the origin with a cell on each side and a bar on each closed side.
Plus MakePlus(bool closedLeft, bool closedRight, bool closedTop, bool closedBottom) {
    Plus plus;
    plus.centre = &AddCell({0, 0});
    plus.left = &AddCell({-spacing, 0});
    plus.right = &AddCell({spacing, 0});
    plus.top = &AddCell({0, spacing});
    plus.bottom = &AddCell({0, -spacing});
    // Bars sit midway between two centres: the left one at x = -2.5, between the cells at -5 and
    // 0. A probe going out from the centre meets the bar before the cell behind it.
    plus.barLeft = AddBar(closedLeft, {-spacing / 2, 0}, false);
    plus.barRight = AddBar(closedRight, {spacing / 2, 0}, false);
    plus.barTop = AddBar(closedTop, {0, spacing / 2}, true);
    plus.barBottom = AddBar(closedBottom, {0, -spacing / 2}, true);
    return plus;
}
}  // namespace

TEST(ThinMazeTile, ProbesLinkOpenSidesKeepBarsAndMarkOnlyDeadEndsAndJunctions) {
    TestApp app;
    struct Case {
        const char* shape;
        // The flags name closed sides, not open ones: the corner left-top closes right and bottom,
        // which leaves two links and no mark.
        bool closedLeft, closedRight, closedTop, closedBottom;
        bool intersection;
    };
    const Case cases[] = {
        {"corridor left-right", false, false, true, true, false},
        {"corridor up-down", true, true, false, false, false},
        {"corner left-top", false, true, false, true, false},
        {"dead end", false, true, true, true, true},
        {"T-junction", false, false, false, true, true},
        {"crossing", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const Plus plus = MakePlus(c.closedLeft, c.closedRight, c.closedTop, c.closedBottom);
        plus.centre->DetectNeighbours();
        // On a closed side the link has to be null although a cell stands behind the bar.
        EXPECT_EQ(plus.centre->neighborLeft, c.closedLeft ? nullptr : plus.left);
        EXPECT_EQ(plus.centre->neighborRight, c.closedRight ? nullptr : plus.right);
        EXPECT_EQ(plus.centre->neighborTop, c.closedTop ? nullptr : plus.top);
        EXPECT_EQ(plus.centre->neighborBottom, c.closedBottom ? nullptr : plus.bottom);
        EXPECT_EQ(plus.centre->wallLeft, plus.barLeft);
        EXPECT_EQ(plus.centre->wallRight, plus.barRight);
        EXPECT_EQ(plus.centre->wallTop, plus.barTop);
        EXPECT_EQ(plus.centre->wallBottom, plus.barBottom);
        EXPECT_EQ(plus.centre->isIntersection, c.intersection);
        // Every case builds at the same coordinates, so the old cells and bars must go before the
        // next Plus is made.
        World::ClearScene();
    }
}

TEST(ThinMazeTile, ACorridorKeepsAMarkSetBeforeAndProbesThatMeetNothingKeepLinksAndWalls) {
    TestApp app;
    const Plus plus = MakePlus(false, false, true, true);
    // A corridor's two links would not set the mark, so finding it still true shows that
    // DetectNeighbours leaves an existing mark alone.
    plus.centre->isIntersection = true;
    plus.centre->DetectNeighbours();
    EXPECT_TRUE(plus.centre->isIntersection);

    // Far from every collider no probe meets anything: the links and walls stay as they were.
    MazeTileThinMaze& lonely = AddCell({100, 100});
    // Planted by hand: nothing stands near this cell, so the probes could not have found these
    // values themselves.
    lonely.neighborTop = plus.top;
    lonely.neighborLeft = plus.left;
    lonely.wallBottom = plus.barTop;
    lonely.DetectNeighbours();
    EXPECT_EQ(lonely.neighborTop, plus.top);
    EXPECT_EQ(lonely.neighborLeft, plus.left);
    EXPECT_EQ(lonely.wallBottom, plus.barTop);
    EXPECT_EQ(lonely.neighborRight, nullptr);
    EXPECT_EQ(lonely.neighborBottom, nullptr);
    // Two links: a corner, so it stays unmarked.
    EXPECT_FALSE(lonely.isIntersection);
}

TEST(ThinMazeTile, DestroyWallRemovesOnlyABarItHolds) {
    TestApp app;
    const Plus plus = MakePlus(true, true, false, false);
    // DetectNeighbours has not run yet, so the centre holds no bars of its own; only the left one
    // is handed to it.
    plus.centre->wallLeft = plus.barLeft;
    plus.centre->DestroyWall(WallPosition::Left);
    EXPECT_EQ(plus.centre->wallLeft, nullptr);
    EXPECT_TRUE(plus.barLeft->IsDestroyed());
    // The right bar stands but is not this cell's: nothing happens.
    plus.centre->DestroyWall(WallPosition::Right);
    EXPECT_FALSE(plus.barRight->IsDestroyed());
    // No frame passes between the destruction and this call, yet the left probe must already reach
    // the cell behind the destroyed bar. The right bar, not held until now, is found and stored.
    plus.centre->DetectNeighbours();
    EXPECT_EQ(plus.centre->neighborLeft, plus.left);
    EXPECT_EQ(plus.centre->wallRight, plus.barRight);
}
