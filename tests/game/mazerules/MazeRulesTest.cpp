/*
 * Checks the small rules of movement without a level or an engine: which way a piece turns at a
 * corner, which side a swipe means, and which cells count as stops. Expected results are written
 * out as literals, apart from one loop that checks the side helpers against each other.
 */
#include "game/mazerules/MazeRules.h"

#include <gtest/gtest.h>

namespace {
constexpr WallPosition kTop = WallPosition::Top;
constexpr WallPosition kBottom = WallPosition::Bottom;
constexpr WallPosition kLeft = WallPosition::Left;
constexpr WallPosition kRight = WallPosition::Right;
}  // namespace

TEST(MazeRules, AtACornerThePieceTakesTheFirstSideThatDoesNotLeadBack) {
    struct Case {
        // The four flags stand for top, bottom, left and right, in that order. The heading is the
        // side moved towards, so a piece heading right came from the left.
        OpenSides open;
        WallPosition heading;
        WallPosition expected;
    };
    const Case cases[] = {
        // An L-bend either way round.
        {{true, false, true, false}, kRight, kTop},
        {{false, true, false, true}, kLeft, kBottom},
        {{true, false, false, true}, kBottom, kRight},
        // Up before down before left before right, whichever way it came.
        {{true, true, true, false}, kRight, kTop},
        {{false, true, true, true}, kTop, kLeft},
        // A dead end offers only the way back, which the rule never takes.
        {{false, false, true, false}, kRight, kRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MazeRules::TurnAtCorner(c.open, c.heading), c.expected)
            << "heading " << static_cast<int>(c.heading);
    }
}

TEST(MazeRules, ASwipeCountsByItsLongerAxisAndADiagonalAsVertical) {
    EXPECT_EQ(MazeRules::SideOf({30, 10, 0}), kRight);
    // 30 against 29: the longer axis wins even by one. At 21 against 21 the vertical one does.
    EXPECT_EQ(MazeRules::SideOf({-30, 29, 0}), kLeft);
    EXPECT_EQ(MazeRules::SideOf({21, 21, 0}), kTop);
    EXPECT_EQ(MazeRules::SideOf({-21, -21, 0}), kBottom);
    // A side turned into a direction and back must be the same side, and a step out and its
    // opposite must end on the cell it began from.
    for (const WallPosition side : MazeRules::kSides) {
        EXPECT_EQ(MazeRules::SideOf(MazeRules::DirectionOf(side)), side);
        EXPECT_EQ(MazeRules::Neighbour(MazeRules::Neighbour({3, 4}, side), MazeRules::Opposite(side)),
                  (GridCell{3, 4}));
    }
}

// A stop has one, three or four open sides. Two open sides, straight or bent, are passed through,
// and a cell with none is no stop either.
TEST(MazeRules, OpenSidesMarkDeadEndsAndJunctionsAsStops) {
    EXPECT_FALSE(OpenSides().IsIntersection());
    EXPECT_TRUE(OpenSides(false, false, true, false).IsIntersection());
    EXPECT_FALSE(OpenSides(true, true, false, false).IsIntersection());
    EXPECT_FALSE(OpenSides(true, false, false, true).IsIntersection());
    EXPECT_TRUE(OpenSides(true, true, true, false).IsIntersection());
    EXPECT_TRUE(OpenSides(true, true, true, true).IsIntersection());
}
