/*
 * Plays matches in the test app and checks what holds one together: the table and layout a visit
 * gets, who may hold the paddle, how a goal leads to a new serve or to the end panel, and what
 * leaving the scene resets. A test opens the scene through the fixture, waits for the serve where
 * it needs a puck in play, acts, steps simulated time, and then reads the gameplay object, the
 * paddles, the puck and the recorded sounds. Delays are pinned by looking just before and just
 * after the expected moment. The stored table number is followed across scene loads, since each
 * load both uses it and moves it on.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "tests/game/minigames/airhockey/AirHockeySceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
constexpr std::string_view kBoardKey = PreferenceKeys::kAirHockeyBoard;

// A missing object counts as hidden, and so does an active one under an inactive parent, which
// activeSelf alone would miss.
bool Shows(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
}  // namespace

// There is no shared SetUp here, because the tests open the match with different screen sizes,
// drawn faces and banner settings.
class AirHockeyMatch : public AirHockeySceneFixture {};

// The preference holds the number of the table the next visit will use: 0 normal, 1 hexagon, 2
// triangle. Opening the scene shows the stored table and at once stores its successor, so the
// value read afterwards is one ahead of the table on screen.
TEST_F(AirHockeyMatch, EachVisitBringsTheNextTableAndAReplayAdvancesItToo) {
    OpenMatch();
    // Passes when the key is absent or already 1; the first round of the loop below is stricter
    // and requires the 1.
    EXPECT_FALSE(Prefs::HasKey(kBoardKey) && Prefs::GetInt(kBoardKey) != 1);
    // The table is a pointer to member because every reload brings a new gameplay object; the same
    // row can then be applied to whichever match is current.
    struct Visit {
        GameObject* Game6AirHockeyGameplay::*table;
        int stored;
    };
    // The third row is the wrap: after the triangle the stored number returns to 0, so the fourth
    // visit shows the normal table again.
    const Visit visits[] = {{&Game6AirHockeyGameplay::holderNormal, 1},
                            {&Game6AirHockeyGameplay::holderHex, 2},
                            {&Game6AirHockeyGameplay::holderTriangle, 0},
                            {&Game6AirHockeyGameplay::holderNormal, 1}};
    bool first = true;
    for (const Visit& visit : visits) {
        // OpenMatch has already made the first visit. Opening again here would use up the normal
        // table's turn and put every row one table out.
        if (!first) Open(Game6AirHockeyScene::kName);
        first = false;
        Game6AirHockeyGameplay& match = Match();
        for (GameObject* table : {match.holderNormal, match.holderHex, match.holderTriangle})
            EXPECT_EQ(table->activeSelf(), table == match.*visit.table) << table->name();
        EXPECT_EQ(Prefs::GetInt(kBoardKey), visit.stored);
    }
    // The end panel's replay reloads the scene, which takes the next table.
    Match().LoadSceneOnClick(std::string(Game6AirHockeyScene::kName));
    // The fourth visit left 1 stored, so the reload must show the hexagon and store 2.
    app->StepFrames(2);
    EXPECT_TRUE(Match().holderHex->activeSelf());
    EXPECT_EQ(Prefs::GetInt(kBoardKey), 2);
}

TEST_F(AirHockeyMatch, AStoredValueThatNamesNoTableFallsBackToTheNormalOne) {
    for (const int stored : {7, -1}) {
        OpenMatch();
        // The bad number has to be written between the two openings: OpenMatch moves the
        // preference on itself, and the scene reads it only while opening.
        Prefs::SetInt(kBoardKey, stored);
        Open(Game6AirHockeyScene::kName);
        EXPECT_TRUE(Match().holderNormal->activeSelf()) << stored;
        EXPECT_FALSE(Match().holderHex->activeSelf());
        EXPECT_FALSE(Match().holderTriangle->activeSelf());
        // A bad value is treated like 0, so the cycle recovers with 1 next instead of counting on
        // from 7 or -1.
        EXPECT_EQ(Prefs::GetInt(kBoardKey), 1) << stored;
    }
}

TEST_F(AirHockeyMatch, TheScreenShapePicksTheLayoutCameraScaleAndSpeeds) {
    struct Case {
        int width;
        int height;
        int layout;
        float cameraSize;
        float scale;
    };
    // 3:4, 9:16, 1:2 (exactly 0.5 takes the tallest layout) and 9:19.5.
    for (const Case& test :
         {Case{720, 960, 0, 5.0F, 0.85F}, Case{540, 960, 1, 6.43F, 1.15F}, Case{540, 1080, 3, 8.35F, 1.25F},
          Case{540, 1170, 3, 8.35F, 1.25F}, Case{560, 1080, 2, 7.15F, 1.25F}}) {
        // The last two kinds of tall screen differ narrowly: 560 by 1080 is about 0.519 and takes
        // layout 2, while 540 by 1080 is exactly 0.5 and takes layout 3.
        OpenMatch(test.width, test.height);
        Game6AirHockeyGameplay& match = Match();
        EXPECT_EQ(match.layout, test.layout) << test.width << "x" << test.height;
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, test.cameraSize);
        for (const GameObject* piece : {&Computer().gameObject(), &Child().gameObject(), match.ball})
            EXPECT_FLOAT_EQ(piece->transform().localScale().x, test.scale) << piece->name();
        const GameObject* layouts[] = {match.holder4by3, match.holder16by9, match.holder18by9,
                                       match.holder21by9};
        // The array is in layout number order, so this also proves that the other three holders
        // are switched off.
        for (int index = 0; index < 4; ++index) EXPECT_EQ(layouts[index]->activeSelf(), index == test.layout);
        const bool fourByThree = test.layout == 0;
        // Comparing two truth values checks both directions: 4:3 must have these speeds, and the
        // other layouts must not.
        EXPECT_EQ(Computer().MaxMovementSpeed == 8.0F, fourByThree);
        EXPECT_EQ(Puck().MaxSpeed == 20.0F, fourByThree);
        // The holders handed over are the chosen layout's.
        EXPECT_EQ(&Child().BoundaryHolder->gameObject().parent()->parent()->parent()->transform(),
                  &layouts[test.layout]->transform().parent()->gameObject().transform());
        EXPECT_EQ(Child().BoundaryHolder, match.playerBoundaryHolder);
        EXPECT_EQ(Computer().PlayerBoundaryHolder, match.enemyBoundaryHolder);
        EXPECT_EQ(Computer().PuckBoundaryHolder, match.puckBoundaryHolder);
    }
}

// Nothing of the table is cut off or under the heads-up display; with a banner pushing the
// display down the view widens just enough to keep it so.
TEST_F(AirHockeyMatch, TheWholeTableShowsBelowTheHudWithOrWithoutABanner) {
    struct Case {
        int width;
        int height;
        bool banner;
    };
    for (const Case& test : {Case{720, 960, false}, Case{540, 720, false}, Case{540, 960, false},
                             Case{560, 1080, false}, Case{540, 1080, false}, Case{540, 1170, false},
                             Case{540, 1260, false}, Case{540, 960, true}, Case{540, 1260, true}}) {
        // The banner is a launch option, so this test boots the app itself rather than going
        // through OpenMatch.
        LaunchOptions options;
        options.width = test.width;
        options.height = test.height;
        options.demoAds = test.banner;
        Boot(options);
        Open(Game6AirHockeyScene::kName);
        // Taken before any time is stepped, this is the layout's own size, the baseline for
        // judging whether a banner widened the view. The two seconds after it let the display and
        // camera settle.
        const float layoutSize = Camera::Main()->orthographicSize;
        app->StepSeconds(2.0);
        const Camera& camera = *Camera::Main();
        auto& bar = *GameObject::FindWithTag("TopHUD")->GetChild(0).GetChild(0).GetComponent<RectTransform>();
        // The bar's lower edge is turned from screen pixels into world units so that it can be
        // compared with the table picture; only the height of the result matters.
        const float hudBottom = camera.ScreenToWorldPoint({0.0F, bar.ScreenRect().y, 0.0F}).y;
        const float viewBottom = camera.transform().position().y - camera.orthographicSize;
        // Orthographic size is half the view's height, so half the width is that times the aspect.
        // For 540 by 960 with size 6.43 it is 6.43 * 0.5625, about 3.62 units.
        const float viewHalfWidth = camera.orthographicSize * camera.aspect();
        const std::string screen = std::to_string(test.width) + "x" + std::to_string(test.height) +
                                   (test.banner ? " with a banner" : "");

        const GameObject* layouts[] = {Match().holder4by3, Match().holder16by9, Match().holder18by9,
                                       Match().holder21by9};
        const GameObject& picture = layouts[Match().layout]->GetChild(0);
        const Vector2 size = picture.GetComponent<SpriteRenderer>()->size;
        const float pictureY = picture.transform().position().y;
        constexpr float kSlack = 0.01F;
        EXPECT_LE(size.x * 0.5F, viewHalfWidth + kSlack) << screen;
        EXPECT_LE(pictureY + size.y * 0.5F, hudBottom + kSlack) << screen << ": the top pocket under the HUD";
        EXPECT_GE(pictureY - size.y * 0.5F, viewBottom - kSlack) << screen << ": the bottom pocket cut off";
        if (test.banner) {
            EXPECT_GT(camera.orthographicSize, layoutSize) << screen;
        } else {
            EXPECT_FLOAT_EQ(camera.orthographicSize, layoutSize) << screen;
        }
    }
}

TEST_F(AirHockeyMatch, ThePuckComesOnTheTableAfterOneAndAHalfSecondsWithTheWhistle) {
    OpenMatch();
    app->StepSeconds(1.4);
    EXPECT_FALSE(Match().ball->activeSelf());
    EXPECT_EQ(Plays("startSound", kSounds), 0);
    app->StepSeconds(0.15);
    EXPECT_TRUE(Match().ball->activeSelf());
    ASSERT_EQ(PlayTimes("startSound", kSounds).size(), 1U);
    // The tolerance is 0.025 seconds, one and a half frames at sixty frames a second, since a
    // sound can only start on a frame.
    EXPECT_NEAR(PlayTimes("startSound", kSounds)[0], 1.5, 1.5 / 60.0);
    EXPECT_FALSE(Game6AirHockeyPuck::IsHit);
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_FLOAT_EQ(Puck().c, Puck().ballRadius * 6.2831855F);
}

// The number given to OpenMatch fixes which face is drawn, so the expected sprite is the one at
// that index, and both places must show the same one.
TEST_F(AirHockeyMatch, TheComputerWearsOneDrawnFaceOnItsPaddleAndBesideItsScore) {
    for (const int face : {2, 0, 3}) {
        OpenMatch(540, 960, {face});
        app->StepFrames(1);
        const std::string& drawn = Computer().enemyFaceSprites[static_cast<std::size_t>(face)];
        EXPECT_EQ(Computer().faceRenderer->sprite, drawn);
        EXPECT_EQ(Computer().scoreBadge->sprite, drawn);
    }
}

TEST_F(AirHockeyMatch, APressInsideTheChildsAreaDragsThePaddleAndOneAboveItNever) {
    OpenMatch();
    StepToServe();
    const Boundary area = Child().playerBoundary;
    const Vector2 start = PositionOf(Child());
    Press(start);
    EXPECT_TRUE(Child().canMove);
    Drag({start.x + 1.0F, start.y + 0.5F});
    EXPECT_NEAR(PositionOf(Child()).x, start.x + 1.0F, 0.02F);
    EXPECT_NEAR(PositionOf(Child()).y, start.y + 0.5F, 0.02F);
    // Beyond the top and the side of the area, the paddle keeps to its nearest edge.
    Drag({area.Right + 3.0F, area.Up + 3.0F}, 6);
    // The side limit is read afresh because it follows the walls at the paddle's present height,
    // while the top limit can come from the copy taken at the start.
    EXPECT_NEAR(PositionOf(Child()).x, Child().playerBoundary.Right, 0.02F);
    EXPECT_NEAR(PositionOf(Child()).y, area.Up, 0.02F);
    Release({area.Right + 3.0F, area.Up + 3.0F});
    EXPECT_FALSE(Child().canMove);

    // A press above the area, then a slide down into it, leaves the paddle where it is.
    const Vector2 resting = PositionOf(Child());
    // Whether a finger holds the paddle is settled where it lands. Sliding into the area later
    // does not count as a press, so canMove stays false.
    Press({0.0F, area.Up + 0.5F});
    EXPECT_FALSE(Child().canMove);
    Drag({0.0F, area.Down + 0.5F}, 6);
    EXPECT_EQ(PositionOf(Child()), resting);
    Release({0.0F, area.Down + 0.5F});
    // Lifting and pressing again inside the area grabs it.
    Press({1.5F, area.Down + 0.5F});
    Drag({1.5F, area.Down + 0.6F});
    EXPECT_TRUE(Child().canMove);
    EXPECT_NEAR(PositionOf(Child()).x, 1.5F, 0.02F);
}

// A thumb resting on the screen (on the computer's half, or on the paddle's own area) does
// not keep a second finger from grabbing the paddle, and a third never takes it over.
TEST_F(AirHockeyMatch, TheFirstTouchToLandInTheChildsAreaHoldsThePaddleUntilItLifts) {
    OpenMatch();
    StepToServe();
    const Boundary area = Child().playerBoundary;
    // Moves or lands one numbered finger, then steps three frames so that the paddle has time to
    // follow before its position is checked.
    const auto touch = [this](int finger, Vector2 world, bool down) {
        if (down) {
            Input::PointerDown(finger, WindowPixel(world));
        } else {
            Input::PointerMove(finger, WindowPixel(world));
        }
        app->StepFrames(3);
    };
    touch(7, {0.0F, area.Up + 1.5F}, true);
    EXPECT_FALSE(Child().canMove);
    const Vector2 grab{-1.0F, area.Down + 0.5F};
    touch(8, grab, true);
    EXPECT_TRUE(Child().canMove);
    touch(8, {1.2F, area.Down + 1.0F}, false);
    EXPECT_NEAR(PositionOf(Child()).x, 1.2F, 0.02F);
    EXPECT_NEAR(PositionOf(Child()).y, area.Down + 1.0F, 0.02F);

    // The resting thumb slides and a third finger lands in the area: the paddle stays with 8.
    touch(7, {2.0F, area.Up + 1.0F}, false);
    // Finger 9 lands well inside the area, where it would grab a free paddle; finger 8's next move
    // shows that it still has control.
    touch(9, {-2.0F, area.Down + 0.3F}, true);
    touch(8, {0.5F, area.Down + 1.5F}, false);
    EXPECT_NEAR(PositionOf(Child()).x, 0.5F, 0.02F);
    EXPECT_NEAR(PositionOf(Child()).y, area.Down + 1.5F, 0.02F);

    // Finger 8 lifts: the paddle is free, and the fingers that stayed down do not take it.
    Input::PointerUp(8, WindowPixel({0.5F, area.Down + 1.5F}));
    app->StepFrames(2);
    // Finger 9 is still down inside the area, but it landed while the paddle was taken. Only a new
    // press can grab it, so the move that follows must leave x at 0.5.
    EXPECT_FALSE(Child().canMove);
    touch(9, {-1.5F, area.Down + 0.8F}, false);
    EXPECT_NEAR(PositionOf(Child()).x, 0.5F, 0.02F);
    Input::PointerUp(7, WindowPixel({2.0F, area.Up + 1.0F}));
    Input::PointerUp(9, WindowPixel({-1.5F, area.Down + 0.8F}));
    app->StepFrames(2);
}

TEST_F(AirHockeyMatch, AGoalCountsOnceAndThePuckIsServedAgainOnTheSideThatConceded) {
    struct Case {
        const char* goal;
        Vector3 servePoint;
        int player;
        int enemy;
    };
    // A goal post is named after the side that defends it: the puck in GoalPostEnemy is the
    // child's point, and the next serve is at y 0.3, on the computer's side.
    for (const Case& test : {Case{"GoalPostEnemy", {0.0F, 0.3F, 0.0F}, 1, 0},
                             Case{"GoalPostPlayer", {0.0F, -1.32F, 0.0F}, 0, 1}}) {
        OpenMatch();
        StepToServe();
        EXPECT_EQ(Label(Match().scoreTextPlayer), "0 / 9");
        Score(test.goal);
        const double goalTime = Time::Now();
        EXPECT_TRUE(Game6AirHockeyPuck::WasGoal);
        // With its physics off, the puck cannot drift or touch the goal again during the wait.
        EXPECT_FALSE(PuckBody().simulated());
        EXPECT_EQ(Match().scorePlayer, test.player) << test.goal;
        EXPECT_EQ(Match().scoreEnemy, test.enemy);
        EXPECT_EQ(Label(Match().scoreTextPlayer), std::to_string(test.player) + " / 9");
        EXPECT_EQ(Label(Match().scoreTextEnemy), std::to_string(test.enemy) + " / 9");
        const bool childScored = test.player == 1;
        EXPECT_EQ(Plays(childScored ? "goalPlayer" : "goalEnemy", kSounds), 1);
        EXPECT_EQ(Plays(childScored ? "winSounds_" : "loseSound", kSounds), 1);
        EXPECT_EQ(Child().faceRenderer->sprite, Child().playerFaceSprites[childScored ? 1 : 2]);
        EXPECT_FALSE(Shows(&Match().ball->GetChild(0))) << "the ball hides while it is served";

        // The serve has two stages. By 2.05 seconds the puck is visible at its serve point but
        // WasGoal still holds play; by 2.2 seconds the flag is cleared and physics runs again.
        app->StepSeconds(2.05);
        EXPECT_EQ(Match().ball->transform().position(), test.servePoint);
        EXPECT_TRUE(Shows(&Match().ball->GetChild(0)));
        EXPECT_TRUE(Game6AirHockeyPuck::WasGoal);
        app->StepSeconds(0.15);
        EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
        EXPECT_TRUE(PuckBody().simulated());
        EXPECT_NEAR(Time::Now() - goalTime, 2.2, 0.05);
        EXPECT_EQ(Child().faceRenderer->sprite, Child().playerFaceSprites[0]);
        EXPECT_EQ(Match().scorePlayer + Match().scoreEnemy, 1) << "one goal, counted once";
    }
}

TEST_F(AirHockeyMatch, TheNinthGoalOfEitherSideEndsTheMatchOnceWithItsPanel) {
    struct Case {
        const char* goal;
        const char* headline;
        const char* secondLine;
        double secondLineAfter;
        const char* openingClip;
        int stars;
    };
    // The delay in each row counts from the panel's appearance, not from the goal.
    for (const Case& test : {Case{"GoalPostEnemy", "You WON!", "Try Different Field", 4.5, "cameraSlide", 3},
                             Case{"GoalPostPlayer", "You Lose", "Try Again", 4.0, "endPanelLoseSound", 1}}) {
        OpenMatch();
        StepToServe();
        const bool childWins = test.stars == 3;
        (childWins ? Match().scorePlayer : Match().scoreEnemy) = 8;
        // The score was set to 8 directly, so this one real goal is the ninth and takes the normal
        // path from puck to score.
        Score(test.goal);
        EXPECT_TRUE(Match().matchOver);
        EXPECT_FALSE(Match().ball->activeSelf());
        EXPECT_FALSE(Child().IsEnabled());
        EXPECT_FALSE(Computer().IsEnabled());
        // After an ordinary goal this flag stays set until the serve is over; the last goal clears
        // it at once, as no serve follows.
        EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
        EXPECT_FALSE(Game6AirHockeyPuck::IsHit);
        EXPECT_EQ(Label(Match().scoreTextPlayer), childWins ? "9 / 9" : "0 / 9");

        // This wait does two jobs: it stops just short of the panel's three seconds, and it
        // outlasts the 2.2 seconds a serve would have taken.
        app->StepSeconds(2.9);
        EXPECT_FALSE(EndPanelShows());
        EXPECT_FALSE(Match().ball->activeSelf()) << "the last goal's re-serve never comes";
        app->StepSeconds(0.15);
        ASSERT_TRUE(EndPanelShows()) << test.goal;
        EXPECT_EQ(CardText(3), test.headline);
        EXPECT_EQ(CardText(4), test.secondLine);
        EXPECT_FALSE(EndCard().GetChild(4).activeSelf());
        EXPECT_EQ(Plays(test.openingClip), 1) << test.openingClip;
        // For a win this looks at 4.4 seconds and then at 4.55, either side of the 4.5 at which
        // the second line appears.
        app->StepSeconds(test.secondLineAfter - 0.1);
        EXPECT_FALSE(EndCard().GetChild(4).activeSelf());
        app->StepSeconds(0.15);
        EXPECT_TRUE(EndCard().GetChild(4).activeSelf());
        EXPECT_EQ(Plays("starComingSound"), test.stars);
        EXPECT_EQ(Plays("starSparkleSound"), test.stars);

        // A goal counted after the ninth, however it came, starts no second end.
        Match().UpdateScore(test.goal);
        // Four seconds is longer than the three the panel needs, so a second ending would have
        // played its clip by now.
        app->StepSeconds(4.0);
        EXPECT_EQ(Plays(test.openingClip), 1);
    }
}

TEST_F(AirHockeyMatch, AScorePastNineStillEndsTheMatch) {
    OpenMatch();
    StepToServe();
    // Starting from 9, the goal makes it 10, which a test for exactly nine would miss, leaving the
    // match without an end.
    Match().scoreEnemy = 9;
    Match().UpdateScore(std::string(Game6AirHockeyPuck::kGoalPostPlayer));
    EXPECT_TRUE(Match().matchOver);
    app->StepSeconds(3.1);
    EXPECT_TRUE(EndPanelShows());
    EXPECT_EQ(CardText(3), "You Lose");
}

TEST_F(AirHockeyMatch, LeavingFromThePausePanelStopsTheServe) {
    OpenMatch();
    StepToServe();
    // Scoring first means the player leaves in the middle of a serve, with WasGoal set. The flags
    // belong to the class and the time scale is global, so the exit has to reset them for whatever
    // runs next.
    Score("GoalPostEnemy");
    Match().ShowPausePanel();
    ASSERT_TRUE(Match().pausePanel->activeSelf());
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    EXPECT_FALSE(Game6AirHockeyPuck::WasGoal);
    EXPECT_FALSE(Game6AirHockeyPuck::IsHit);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0F);
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
}
