/*
 * Drives the Gameplay scene as a player would and checks loading, movement, trail marks and the
 * tutorial hand. A test opens a level, sends input through Drag, Key or raw pointer events, steps
 * the app and then reads the public state of GameplayManager. Game time moves on as the tests step
 * it, so a test that moves the pig must first let its spawn delay of about 1.5 seconds pass.
 * Counts of moves, sounds and marks run on through a test, so a later expectation includes what
 * the earlier swipes added.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/GridIndex.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <cmath>

// Classic level 1 is a 3 × 4 maze. The pig starts in the dead end (0, 2), whose only way
// is down; one swipe down turns at (0, 0) and stops at the junction (1, 0). From there: up
// turns at (1, 1) and (2, 1) and stops at the junction (2, 2); right ends in the dead end
// (2, 0). From (2, 2) left turns twice and reaches the goal at (0, 3).
namespace {
// Drag offsets with y pointing up. Each lies on one axis and is far longer than the 20 units that
// SwipeOfExactlyTheThresholdIsNotTaken finds to be too short.
constexpr Vector2 kDown{0, -100};
constexpr Vector2 kUp{0, 100};
constexpr Vector2 kLeft{-100, 0};
constexpr Vector2 kRight{100, 0};

Vector3 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

// Arrival allows for the float rounding of the physics body that carries the pig.
::testing::AssertionResult IsOn(Vector3 position, int x, int y) {
    if (Vector3::Distance(position, Cell(x, y)) < 1e-4F) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pig at (" << position.x << ", " << position.y << "), not on (" << x << ", " << y << ")";
}

// Counts marks by object name over the active objects. A mark already destroyed is left out even
// if the walk still visits it, so an erased mark does not count.
int TrailMarks() {
    int marks = 0;
    GameObject::ForEachActive([&marks](GameObject& object) {
        if (object.name() == "TrailClassic" && !object.IsDestroyed()) ++marks;
        return true;
    });
    return marks;
}
}  // namespace

class GameplayLoading : public MazeSceneFixture {};

TEST_F(GameplayLoading, DefaultsLoadClassicLevelOneWithItsLabel) {
    app = std::make_unique<TestApp>("MainMenu");
    // The scene is loaded directly instead of through OpenLevel, so no level is chosen and the
    // defaults must supply theme and number.
    SceneManager::LoadSceneNow("Gameplay");
    const GameplayManager& manager = Manager();
    ASSERT_NE(manager.mazeHolder, nullptr);
    EXPECT_EQ(manager.mazeHolder->columns, 3);
    EXPECT_EQ(manager.mazeHolder->rows, 4);
    EXPECT_EQ(manager.levelText->text, "Level 1");
    // 0.5625 is 540 / 960, the portrait window whose middle (270, 480) the pointer tests press.
    EXPECT_TRUE(TestApp::LogContains("Aspect 0.5625"));
}

TEST_F(GameplayLoading, LabelIsGreyOnlyInTraps) {
    for (const char* theme : {"Classic", "Enemies", "Traps"}) {
        OpenLevel(theme, 4);
        const Text& label = *Manager().levelText;
        EXPECT_EQ(label.text, "Level 4");
        // The shade is 135 / 255, about 0.529. Red is compared with a tolerance for float
        // rounding; green and blue need only equal red exactly for the colour to be a grey.
        const bool grey = std::fabs(label.color.r - 135.0F / 255.0F) < 1e-6F &&
                          label.color.r == label.color.g && label.color.g == label.color.b;
        EXPECT_EQ(grey, std::string_view(theme) == "Traps") << theme;
    }
}

TEST_F(GameplayLoading, LevelHoldsCellsWallsAndGoal) {
    OpenLevel("Enemies", 30);
    const MazeHolder& holder = *Manager().mazeHolder;
    // Must stop the test on a wrong size, because the loops below index the vector for each cell
    // of the grid.
    ASSERT_EQ(holder.allTiles.size(), GridSquareCount(holder.columns, holder.rows));
    for (int x = 0; x < holder.columns; ++x) {
        for (int y = 0; y < holder.rows; ++y) {
            // Tiles lie column by column, which is why the index takes the row count and not the
            // column count.
            const GameObject* tile = holder.allTiles[ColumnMajorIndex(x, y, holder.rows)];
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->tag(), "GroundTile");
            EXPECT_EQ(tile->transform().position(), Cell(x, y));
            EXPECT_NE(tile->GetComponent<MazeTileThinMaze>(), nullptr);
        }
    }
    EXPECT_NE(GameObject::Find("Goal"), nullptr);
}

TEST_F(GameplayLoading, PigAppearsAfterOneAndAHalfSecondsWithItsSound) {
    OpenLevel("Classic", 1);
    // The two steps bracket the spawn: at 1.4 s there is no pig yet, at 1.6 s there is one. The
    // exact frame is left open.
    app->StepSeconds(1.4);
    EXPECT_FALSE(Manager().playerSpawned);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    app->StepSeconds(0.2);
    ASSERT_TRUE(Manager().playerSpawned);
    EXPECT_TRUE(IsOn(GameObject::FindWithTag("Player")->transform().position(), 0, 2));
    EXPECT_EQ(SoundsPlayed("piggyPopInSound"), 1);
    // The start (0, 2) is a dead end, so the flags and the arrows must both offer down and nothing
    // else.
    EXPECT_TRUE(Manager().canMoveDown);
    EXPECT_FALSE(Manager().canMoveUp || Manager().canMoveLeft || Manager().canMoveRight);
    EXPECT_TRUE(Manager().arrowDown->activeSelf());
    EXPECT_FALSE(Manager().arrowUp->activeSelf() || Manager().arrowLeft->activeSelf() ||
                 Manager().arrowRight->activeSelf());
}

// Each test starts with the pig already standing at (0, 2) of Classic level 1 and a move count of
// 0.
class SwipeMovement : public MazeSceneFixture {
protected:
    void SetUp() override {
        OpenLevel("Classic", 1);
        WaitForPig();
    }
    Vector3 PigPosition() { return Manager().playerTransform->position(); }
};

TEST_F(SwipeMovement, DiagonalSwipeCountsAsVertical) {
    // Right is a wall and down is open: a swipe with |dx| = |dy| must be read as down.
    Drag({40, -40});
    EXPECT_EQ(Manager().playerMoves, 1);
    EXPECT_EQ(Manager().movementDirection, Vector3(0, -1, 0));
}

TEST_F(SwipeMovement, SwipeOfExactlyTheThresholdIsNotTaken) {
    const Vector2 centre{270, 480};
    // Raw pointer events keep the finger down between the two checks. At (20, -20) the swipe stays
    // pending, with swipeBegan still set; one unit further down, at (20, -21), the same press is
    // taken as a move and the pending state ends.
    Input::PointerDown(0, Window(centre));
    app->StepFrames(1);
    Input::PointerMove(0, Window(centre + Vector2(20, -20)));
    app->StepFrames(1);
    EXPECT_EQ(Manager().playerMoves, 0);
    EXPECT_FALSE(Manager().isMoving);
    EXPECT_TRUE(Manager().swipeBegan);
    Input::PointerMove(0, Window(centre + Vector2(20, -21)));
    app->StepFrames(1);
    EXPECT_EQ(Manager().playerMoves, 1);
    EXPECT_TRUE(Manager().isMoving);
    EXPECT_FALSE(Manager().swipeBegan);
}

TEST_F(SwipeMovement, SwipeIntoAWallIsNeitherMadeNorCounted) {
    // A refused swipe leaves the pig where it is, so the three directions can be tried one after
    // another from the same cell.
    for (const Vector2 offset : {kUp, kLeft, kRight}) {
        Drag(offset);
        EXPECT_EQ(Manager().playerMoves, 0);
        EXPECT_FALSE(Manager().isMoving);
        EXPECT_TRUE(IsOn(PigPosition(), 0, 2));
        EXPECT_TRUE(Manager().arrowDown->activeSelf());
    }
}

TEST_F(SwipeMovement, OneSwipeTurnsEveryCornerWithOneTurnSoundEach) {
    Drag(kDown);
    WaitForStop();
    EXPECT_TRUE(IsOn(PigPosition(), 1, 0));
    // The sound belongs to corners passed on the way. The first swipe turns at (0, 0), giving 1;
    // the second turns at (1, 1) and (2, 1), giving 3 in total. Setting off upwards from the
    // junction (1, 0) adds none.
    EXPECT_EQ(SoundsPlayed("piggyTurnSound"), 1);
    Drag(kUp);
    WaitForStop();
    EXPECT_TRUE(IsOn(PigPosition(), 2, 2));
    EXPECT_EQ(SoundsPlayed("piggyTurnSound"), 3);
    EXPECT_EQ(Manager().playerMoves, 2);
    EXPECT_TRUE(Manager().canMoveUp && Manager().canMoveDown && Manager().canMoveLeft);
    EXPECT_FALSE(Manager().canMoveRight);
}

TEST_F(SwipeMovement, TravelsFiveCellsPerSecond) {
    Drag(kDown);
    // The swipe's frame and the release frame already made a step of 1/60 s each.
    app->StepSeconds(0.1);
    // 0.1 s is 6 frames, and with the 2 earlier ones that makes 8. At 5 cells per second the pig
    // has gone 5 * 8 / 60 = 0.667 down from y = 2, to about 1.333, still on the straight before
    // the corner at (0, 0).
    EXPECT_NEAR(PigPosition().y, 2.0F - 5.0F * 8.0F / 60.0F, 1e-4F);
}

TEST_F(SwipeMovement, DeadEndShowsOnlyTheWayBackWhichLeadsToTheJunction) {
    Drag(kDown);
    WaitForStop();
    Drag(kRight);
    WaitForStop();
    EXPECT_TRUE(IsOn(PigPosition(), 2, 0));
    EXPECT_TRUE(Manager().arrowLeft->activeSelf());
    EXPECT_FALSE(Manager().arrowUp->activeSelf() || Manager().arrowDown->activeSelf() ||
                 Manager().arrowRight->activeSelf());
    Drag(kLeft);
    WaitForStop();
    EXPECT_TRUE(IsOn(PigPosition(), 1, 0));
    EXPECT_EQ(Manager().playerMoves, 3);
}

TEST_F(SwipeMovement, SwipesWhileTravellingAreIgnored) {
    Drag(kDown);
    // The input below proves something only if the pig is still under way when it arrives.
    ASSERT_TRUE(Manager().isMoving);
    Drag(kUp);
    Key(eKey::RIGHT);
    WaitForStop();
    EXPECT_EQ(Manager().playerMoves, 1);
    // Right is open at this junction, so a key press kept for later would have carried the pig on
    // to (2, 0).
    EXPECT_TRUE(IsOn(PigPosition(), 1, 0));
}

TEST_F(SwipeMovement, OnlyTheFirstTouchCounts) {
    const Vector2 centre{270, 480};
    Input::PointerDown(0, Window(centre));
    app->StepFrames(1);
    // The second finger makes a long downward drag, the one direction open here, so its being
    // ignored cannot come from a wall. The same drag by finger 0 then counts.
    Input::PointerDown(1, Window(centre + Vector2(50, 0)));
    app->StepFrames(1);
    Input::PointerMove(1, Window(centre + Vector2(50, -200)));
    app->StepFrames(1);
    EXPECT_EQ(Manager().playerMoves, 0);
    Input::PointerMove(0, Window(centre + Vector2(0, -200)));
    app->StepFrames(1);
    EXPECT_EQ(Manager().playerMoves, 1);
}

TEST_F(SwipeMovement, ArrowKeysSwipeAndAreRefusedLikeSwipes) {
    Key(eKey::UP);
    EXPECT_EQ(Manager().playerMoves, 0);
    Key(eKey::DOWN);
    EXPECT_EQ(Manager().playerMoves, 1);
    WaitForStop();
    EXPECT_TRUE(IsOn(PigPosition(), 1, 0));
}

// Uses the plain loading fixture because the set-up of SwipeMovement would already have waited for
// the pig.
TEST_F(GameplayLoading, InputBeforeThePigAppearsIsIgnored) {
    OpenLevel("Classic", 1);
    app->StepSeconds(0.5);
    Drag(kDown);
    Key(eKey::DOWN);
    // 0.5 s and 1.2 s together pass the spawn time, so input remembered from before it would show
    // up as a move.
    app->StepSeconds(1.2);
    ASSERT_TRUE(Manager().playerSpawned);
    EXPECT_EQ(Manager().playerMoves, 0);
    EXPECT_FALSE(Manager().isMoving);
    EXPECT_TRUE(IsOn(Manager().playerTransform->position(), 0, 2));
}

class Trail : public SwipeMovement {};

TEST_F(Trail, EachCellEnteredGetsOneMarkBehindThePig) {
    Drag(kDown);
    WaitForStop();
    // Entered: (0, 1), (0, 0), (1, 0).
    EXPECT_EQ(TrailMarks(), 3);
    // Index 0 is the corner (0, 0), entered from above. Its mark keeps the direction of entry,
    // down, and lies at y = 1.15, on the side the pig came from.
    const auto* corner = Manager().mazeHolder->allTiles[0]->GetComponent<MazeTileThinMaze>();
    ASSERT_TRUE(corner->hasTrail);
    EXPECT_EQ(corner->trailDirection, Vector3(0, -1, 0));
    EXPECT_EQ(corner->trail->transform().position(), Vector3(0, 1.15F, 0));
}

TEST_F(Trail, WalkingBackErasesTheMarksOfTheCellsLeft) {
    Drag(kDown);
    WaitForStop();
    Drag(kRight);
    WaitForStop();
    // The three marks up to the junction and one for the dead end (2, 0).
    EXPECT_EQ(TrailMarks(), 4);
    Drag(kLeft);
    WaitForStop();
    app->StepFrames(1);
    // The dead end's mark went as the pig left it; the junction keeps its first mark.
    EXPECT_EQ(TrailMarks(), 3);
    // Entering the dead end again brings its mark back. The total returns to 4, not more, so the
    // junction was not marked a second time.
    Drag(kRight);
    WaitForStop();
    app->StepFrames(1);
    EXPECT_EQ(TrailMarks(), 4);
}

class TutorialPointer : public MazeSceneFixture {
protected:
    // Returns -1 when there is no pointer object, which keeps a missing hand apart from one that
    // exists but is still transparent at 0.
    static float PointerAlpha() {
        const GameObject* pointer = GameObject::Find("PointerHelper");
        return pointer == nullptr ? -1.0F : pointer->GetComponent<CanvasGroup>()->alpha;
    }
};

TEST_F(TutorialPointer, OnLevelOneItShowsOnThePigThenGoes) {
    OpenLevel("Classic", 1);
    app->StepSeconds(2.0);
    EXPECT_EQ(PointerAlpha(), 0.0F);
    app->StepSeconds(0.2);
    ASSERT_EQ(PointerAlpha(), 1.0F);
    // The hand's position is in screen units, so the pig's world position is projected by the
    // camera before the two are compared.
    const Vector3 pig =
        Camera::Main()->WorldToScreenPoint(GameObject::FindWithTag("Player")->transform().position());
    const Vector3 hand = GameObject::Find("PointerHelper")->transform().position();
    EXPECT_NEAR(hand.x, pig.x, 0.5F);
    EXPECT_NEAR(hand.y, pig.y, 0.5F);
    app->StepSeconds(2.6);
    EXPECT_EQ(GameObject::Find("PointerHelper"), nullptr);
}

TEST_F(TutorialPointer, LaterLevelsNeverShowIt) {
    OpenLevel("Traps", 2);
    app->StepFrames(2);
    // The object itself must be missing. A transparent one, such as level 1 has at 2.0 s, would
    // not pass.
    EXPECT_EQ(GameObject::Find("PointerHelper"), nullptr);
}
