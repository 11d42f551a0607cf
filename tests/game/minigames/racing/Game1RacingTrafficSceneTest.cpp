/*
 * Runs the racing scene headless and checks, by stepping exact stretches of time, when and where
 * enemies appear, how they change lanes and vanish, and how the camera and the ground follow the
 * racer. Tests about the spawner open the race with traffic on; the others empty the racer's list
 * of enemies and place their own or none. Random draws are scripted before the frame that uses
 * them, so the order of scripting, placing and stepping matters. Timing checks come in pairs, one
 * just before the expected moment and one just after it.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/racing/Game1RacingCameraController.h"
#include "game/minigames/racing/Game1RacingEnemyController.h"
#include "game/minigames/racing/GroundParallax.h"
#include "tests/game/minigames/racing/RacingSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// These are indexes into Game1RacingTemplates::kEnemyPaths, handed to PlaceEnemy, so they must
// change together with the order of that list.
constexpr int kCoyote = 0;
constexpr int kSteadyDragon = 1;
constexpr int kSwitchingDragon = 2;

std::vector<Game1RacingEnemyController*> Enemies() {
    return GameObject::FindObjectsOfType<Game1RacingEnemyController>();
}

// An enemy's lane is the name of its parent object. The parent is used without a null check, so
// each enemy in the scene must hang under another object.
int EnemiesIn(std::string_view lane) {
    const std::vector<Game1RacingEnemyController*> enemies = Enemies();
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [lane](const auto* enemy) {
        return enemy->gameObject().parent()->name() == lane;
    }));
}
}  // namespace

class RacingTraffic : public RacingSceneFixture {
protected:
    // Lets the spawner create one enemy in the coming frame, with these whole-number draws.
    void SpawnNext(std::deque<int> draws = {}) {
        // The draws are set before the frame runs because the spawner takes them inside it: first
        // the template's index, then the draw for the lane.
        Random::ScriptNextInts(std::move(draws));
        // With the timer at zero the spawn falls due in the single frame stepped next, whatever
        // interval was left.
        Racer().timerToSpawnEnemy = 0.0F;
        app->StepFrames(1);
    }
    void KeepTemplates(int count) {
        Game1RacingPlayerController& racer = Racer();
        // The list is rebuilt in path order because a template's place in it decides its lanes.
        // The count must not exceed the number of paths, and each template must load, as the
        // result is dereferenced unchecked.
        racer.enemies.clear();
        for (int index = 0; index < count; ++index) {
            racer.enemies.push_back(
                *Resources::LoadTemplate(Game1RacingTemplates::kEnemyPaths[static_cast<std::size_t>(index)]));
        }
    }
};

TEST_F(RacingTraffic, TheFirstEnemyComesThreeSecondsAfterGoTwoAboveTheViewThenEveryThreeToFive) {
    OpenRace(true);
    StepToGo();
    Game1RacingPlayerController& racer = Racer();
    app->StepSeconds(2.95);
    EXPECT_TRUE(Enemies().empty());
    // Scripted after the quiet 2.95 s and before the spawn at 3 s, so this 4.0 becomes the wait
    // for the second enemy.
    Random::ScriptNextFloats({4.0F});
    app->StepSeconds(0.1);
    ASSERT_EQ(Enemies().size(), 1U);
    const Transform& enemy = Enemies().front()->transform();
    EXPECT_NEAR(enemy.position().y, racer.mainCamera->ViewBounds().max.y + 2.0F, 0.1F);
    EXPECT_FLOAT_EQ(enemy.position().x, enemy.gameObject().parent()->transform().position().x);
    // The step ends about 0.05 s after the spawn, so the timer has already lost that much of its 4
    // s; the tolerance covers it.
    EXPECT_NEAR(racer.timerToSpawnEnemy, 4.0F, 0.1F);
    // This reaches 6.95 s after go, just short of 3 + 4 = 7 s; the next 0.2 s passes it.
    app->StepSeconds(3.9);
    EXPECT_EQ(Enemies().size(), 1U);
    app->StepSeconds(0.2);
    EXPECT_EQ(Enemies().size(), 2U);
}

TEST_F(RacingTraffic, EachTemplatesPlaceInTheListDecidesItsLanes) {
    // The draws sit on both sides of each boundary. For template 1, 33 is the last draw for the
    // left, 34 to 66 give the middle and 67 is the first for the right.
    struct Case {
        int templateIndex;
        int draw;
        std::string_view lane;
    };
    // The first template only at the sides, 51 in 100 on the left; the second anywhere;
    // the third and later in the middle.
    for (const Case& test :
         {Case{0, 0, "LeftLane"}, Case{0, 50, "LeftLane"}, Case{0, 51, "RightLane"}, Case{0, 99, "RightLane"},
          Case{1, 33, "LeftLane"}, Case{1, 34, "MiddleLane"}, Case{1, 66, "MiddleLane"},
          Case{1, 67, "RightLane"}, Case{2, 0, "MiddleLane"}, Case{2, 99, "MiddleLane"}}) {
        // The scene is opened anew for each case, so the check for exactly one enemy doesn't count
        // those of earlier cases.
        OpenRace(true);
        StepToGo();
        SpawnNext({test.templateIndex, test.draw});
        ASSERT_EQ(Enemies().size(), 1U);
        EXPECT_EQ(Enemies().front()->currentLane, test.lane) << test.templateIndex << " " << test.draw;
        // The first seven characters of the template path are cut off, and only the start is
        // compared, which leaves room for a suffix on the copy's name.
        EXPECT_TRUE(Enemies().front()->gameObject().name().starts_with(
            Game1RacingTemplates::kEnemyPaths[static_cast<std::size_t>(test.templateIndex)].substr(7)));
    }
}

TEST_F(RacingTraffic, WithOneTemplateEveryEnemyRunsAtTheSides) {
    OpenRace(true);
    StepToGo();
    KeepTemplates(1);
    // No draws are scripted here, so the lanes are random: about 20 of 40 on each side, far above
    // the bound of 5. One frame per spawn keeps the loop short, and the total of 40 needs every
    // enemy still to exist.
    for (int spawn = 0; spawn < 40; ++spawn) SpawnNext();
    EXPECT_EQ(EnemiesIn("MiddleLane"), 0);
    EXPECT_GT(EnemiesIn("LeftLane"), 5);
    EXPECT_GT(EnemiesIn("RightLane"), 5);
    EXPECT_EQ(EnemiesIn("LeftLane") + EnemiesIn("RightLane"), 40);
}

TEST_F(RacingTraffic, ACrashHoldsTheNextEnemyBackUntilFiveSecondsAfterTheRacerGetsUp) {
    OpenRace(true);
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    racer.hit = true;
    // A timer of 0.1 s would run out well within the next 0.5 s, so the empty road shows that the
    // hit flag holds the spawner back.
    racer.timerToSpawnEnemy = 0.1F;
    app->StepSeconds(0.5);
    EXPECT_TRUE(Enemies().empty());
    // The wait starts again at five seconds instead of resuming the old 0.1 s: no enemy after 4.9
    // s, one after 5.1 s.
    racer.hit = false;
    const std::size_t before = Enemies().size();
    app->StepSeconds(4.9);
    EXPECT_EQ(Enemies().size(), before);
    app->StepSeconds(0.2);
    EXPECT_EQ(Enemies().size(), before + 1);
}

TEST_F(RacingTraffic, LaneChangersMoveOnceWithTheirOwnSound) {
    struct Case {
        int templateIndex;
        int lane;
        std::deque<int> draws;
        float targetX;
        const char* sound;
    };
    // Coyotes in either side lane move to the middle at x 0. The switching dragon starts in the
    // middle and goes left on a draw of 50 and right on 51. The steady dragon stays at 1.85, and
    // its null sound means that neither sound may play.
    for (const Case& test : {Case{kCoyote, 0, {}, 0.0F, "coyotteSwitchLaneSound"},
                             Case{kCoyote, 2, {}, 0.0F, "coyotteSwitchLaneSound"},
                             Case{kSwitchingDragon, 1, {50}, -1.85F, "dragonSwitchLaneSound"},
                             Case{kSwitchingDragon, 1, {51}, 1.85F, "dragonSwitchLaneSound"},
                             Case{kSteadyDragon, 2, {}, 1.85F, nullptr}}) {
        OpenRace();
        StepToGo();
        const float laneX = Racer().lanes[static_cast<std::size_t>(test.lane)]->transform().position().x;
        // The 1.5 s is the delay before the lane change. Both scripts must be in place before the
        // enemy exists, or it could draw unscripted values.
        Random::ScriptNextFloats({1.5F});
        Random::ScriptNextInts(test.draws);
        GameObject& enemy =
            PlaceEnemy(test.templateIndex, {laneX, RacerPosition().y + 6.0F, 0.0F}, test.lane);
        app->StepSeconds(1.45);
        EXPECT_FLOAT_EQ(enemy.transform().position().x, laneX);
        EXPECT_EQ(Plays("coyotteSwitchLaneSound", kSounds) + Plays("dragonSwitchLaneSound", kSounds), 0);
        // Now 2.65 s have passed, so the change that began at 1.5 s has had 1.15 s to finish.
        app->StepSeconds(1.2);
        EXPECT_NEAR(enemy.transform().position().x, test.targetX, 1e-3F) << test.templateIndex;
        if (test.sound != nullptr) {
            EXPECT_EQ(Plays(test.sound, kSounds), 1) << test.sound;
        }
        // The sum also catches the other kind's sound, which the check by name would miss.
        EXPECT_EQ(Plays("coyotteSwitchLaneSound", kSounds) + Plays("dragonSwitchLaneSound", kSounds),
                  test.sound != nullptr ? 1 : 0);
        app->StepSeconds(2.0);
        EXPECT_NEAR(enemy.transform().position().x, test.targetX, 1e-3F) << "once only";
    }
}

TEST_F(RacingTraffic, AnEnemyOutOfViewGoesTwoSecondsLaterUnlessItComesBack) {
    OpenRace();
    StepToGo();
    // This is a copy taken at go; it doesn't follow the camera as the racer drives on.
    const Bounds view = Racer().mainCamera->ViewBounds();
    GameObject& leaving = PlaceEnemy(kSteadyDragon, {1.85F, view.center().y, 0.0F}, 2);
    GameObject& returning = PlaceEnemy(kSteadyDragon, {-1.85F, view.center().y, 0.0F}, 0);
    // Both enemies spend two frames in view first, so the jump 5 units below it is a real change
    // from seen to unseen.
    app->StepFrames(2);
    leaving.transform().SetPosition({1.85F, view.min.y - 5.0F, 0.0F});
    returning.transform().SetPosition({-1.85F, view.min.y - 5.0F, 0.0F});
    app->StepSeconds(1.0);
    returning.transform().SetPosition({-1.85F, view.center().y, 0.0F});
    // The leaving enemy has now been out of view for 1.9 s and must still exist; the next 0.2 s
    // takes it past two seconds. The other was away for only 1 s.
    app->StepSeconds(0.9);
    EXPECT_EQ(Enemies().size(), 2U);
    app->StepSeconds(0.2);
    ASSERT_EQ(Enemies().size(), 1U);
    EXPECT_EQ(&Enemies().front()->gameObject(), &returning);
    // Longer than the two-second limit, so a countdown that survived the return would show here.
    app->StepSeconds(3.0);
    EXPECT_EQ(Enemies().size(), 1U);
}

TEST_F(RacingTraffic, TheCameraFitsTheScreenAndEasesAlongAheadOfTheRacer) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // 9:16, 1:2, 9:21, and 3:4, which keeps the scene's own size.
    for (const Case& test :
         {Case{540, 960, 6.5F}, Case{540, 1080, 7.25F}, Case{540, 1260, 8.0F}, Case{720, 960, 6.5F}}) {
        LaunchOptions options;
        options.width = test.width;
        options.height = test.height;
        OpenRace(false, options);
        const Camera& camera = *Racer().mainCamera;
        EXPECT_NEAR(camera.orthographicSize, test.size, 1e-4F) << test.width << "x" << test.height;
    }
    // The fallback of 5.0 differs from the size for 9:16. In the scene both are 6.5, so only this
    // call shows that 3:4 returns the size it was given.
    EXPECT_FLOAT_EQ(Game1RacingCameraController::OrthographicSizeFor(0.75F, 5.0F), 5.0F);
    EXPECT_FLOAT_EQ(Game1RacingCameraController::OrthographicSizeFor(0.5F, 5.0F), 7.25F);

    OpenRace();
    StepToCruising();
    app->StepSeconds(5.0);
    const Vector3 camera = Racer().mainCamera->transform().position();
    EXPECT_FLOAT_EQ(camera.x, 0.0F);
    EXPECT_FLOAT_EQ(camera.z, -10.0F);
    // Eased: a little behind the point 3 units ahead of the racer, which keeps running away.
    EXPECT_LT(camera.y, RacerPosition().y + 3.0F);
    EXPECT_GT(camera.y, RacerPosition().y + 1.5F);
}

TEST_F(RacingTraffic, AGroundPieceLeftBehindLeapfrogsMirroredWithFreshTrees) {
    OpenRace();
    app->StepFrames(1);
    Game1RacingPlayerController& racer = Racer();
    // With following off, the camera stays where the test puts it instead of easing back to the
    // racer.
    racer.mainCamera->gameObject().GetComponent<Game1RacingCameraController>()->following = false;
    auto& piece = *Object("groundPiece1").GetComponent<GroundParallax>();
    ASSERT_FALSE(piece.trees.empty());
    // The two lists run in parallel: startingYPos[i] is the rest height of trees[i], and the loop
    // at the end relies on it.
    ASSERT_EQ(piece.startingYPos.size(), piece.trees.size());
    const std::vector<std::string>& pictures = piece.treeSprites;
    std::vector<float> before;
    before.reserve(piece.trees.size());
    for (const Transform* tree : piece.trees) before.push_back(tree->localPosition().y);

    Transform& camera = racer.mainCamera->transform();
    struct Pass {
        float cameraY;
        float pieceY;
        bool flipped;
    };
    // Out of view behind the camera, in view again after the jump, and out of view once more.
    for (const Pass& pass :
         {Pass{25.0F, 40.96F, true}, Pass{45.0F, 40.96F, true}, Pass{66.0F, 81.92F, false}}) {
        // Each jump adds 40.96 and toggles the flip. In the last pass the camera is 66 - 40.96 =
        // 25.04 above the piece, so it jumps again to 81.92 and the second flip undoes the first.
        camera.SetPosition({0.0F, pass.cameraY, -10.0F});
        app->StepFrames(2);
        EXPECT_FLOAT_EQ(piece.transform().position().y, pass.pieceY) << pass.cameraY;
        EXPECT_EQ(piece.rend->flipY, pass.flipped) << pass.cameraY;
    }
    bool moved = false;
    for (std::size_t index = 0; index < piece.trees.size(); ++index) {
        const Transform& tree = *piece.trees[index];
        // The offset is measured from the starting height, not from the last one, so two jumps
        // still leave a tree within 2 units.
        EXPECT_LE(std::abs(tree.localPosition().y - piece.startingYPos[index]), 2.0F);
        // One moved tree is enough, because a random offset may happen to leave another where it
        // was.
        moved = moved || tree.localPosition().y != before[index];
        const std::string& sprite = tree.gameObject().GetComponent<SpriteRenderer>()->sprite;
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), sprite), pictures.end()) << sprite;
    }
    EXPECT_TRUE(moved) << "the trees are scattered afresh";
}
