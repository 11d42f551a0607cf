/*
 * Drives a trap's projectile through timed steps of a headless game and checks its flight, its
 * freeze under a pause and its contact with the player. AddTrap builds the same volcano for each
 * test, and every test then counts game time from that moment, so the step lengths add up to
 * points just before or after a shot. A shot is due at 2 s and again at 4 s, and each flight lasts
 * half a second.
 */
#include "engine/core/Time.h"
#include "game/maze/Bullet.h"
#include "game/maze/EnemyController.h"
#include "game/maze/HazardTemplates.h"
#include "game/maze/Trap.h"
#include "game/services/SoundManager.h"
#include "tests/engine/physics/PhysicsTestObjects.h"
#include "tests/game/maze/HazardTestMaze.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

using HazardTestMaze::Cell;

namespace {
// A volcano on (1, 1) of a level whose root stands at (10, 5), firing down to (1, 0) at 2 units
// a second every 2 s.
Trap& AddTrap() {
    TrapData data;
    data.cell = {1, 1};
    data.target = {1, 0};
    data.bulletSpeed = 2.0F;
    data.bulletDelay = 2.0F;
    data.timerToDestroy = 60.0F;
    const LevelData level = HazardTestMaze::Level();
    GameObject& root = GameObject::Instantiate(
        [&level, &data](GameObject* parent) -> GameObject& {
            GameObject& maze = MazeLevelTemplate::Build(level, "Traps", parent);
            HazardTemplates::BuildTrap(data, &maze);
            return maze;
        },
        {10, 5, 0});
    // The caller gets a reference to a component inside the built object tree, so it is usable
    // only while the test's app and that tree live.
    return *root.GetComponentInChildren<Trap>();
}
}  // namespace

TEST(Bullet, FliesInItsParentsSpaceToTheTargetThenWaitsAtTheVolcanoForTheNextShot) {
    TestApp app;
    Trap& trap = AddTrap();
    GameObject& projectile = trap.bullet->gameObject();
    // The root's (10, 5) plus cell (1, 1) gives (11, 6) in world space, so a projectile that
    // ignored its parent's offset would fail here.
    const Vector3 volcano{11, 6, 0};
    app.StepSeconds(1.9);
    EXPECT_FALSE(projectile.activeSelf());
    app.StepSeconds(0.35);
    ASSERT_TRUE(projectile.activeSelf());
    // Fired at 2 s, a quarter of a second in flight at 2 units a second.
    EXPECT_NEAR(projectile.transform().position().x, volcano.x, 1e-4F);
    // After 2.25 s the drop should be 0.25 × 2 = 0.5; the tolerance allows one frame of travel at
    // 60 frames a second.
    EXPECT_NEAR(projectile.transform().position().y, volcano.y - 0.5F, 2.0F / 60 + 1e-4F);
    app.StepSeconds(0.3);
    EXPECT_FALSE(projectile.activeSelf()) << "arrived after half a second";
    // Zero in local space means the projectile is back at its parent, ready for the next shot.
    EXPECT_EQ(projectile.transform().localPosition(), Vector3::Zero());
    app.StepSeconds(1.2);
    EXPECT_FALSE(projectile.activeSelf());
    // The steps now total 4.05 s, so the second flight is about 0.05 s old and has covered roughly
    // 0.1 of its one unit.
    app.StepSeconds(0.3);
    ASSERT_TRUE(projectile.activeSelf()) << "fired again at 4 s";
    EXPECT_LT(projectile.transform().position().y, volcano.y);
    EXPECT_GT(projectile.transform().position().y, volcano.y - 1.0F);
}

TEST(Bullet, APauseFreezesEnemiesTrapsAndProjectiles) {
    TestApp app;
    SoundManager::CreateWithContent();
    Trap& trap = AddTrap();
    EnemyController* enemy = nullptr;
    HazardTestMaze::Build([&enemy](GameObject& root) {
        enemy = HazardTemplates::BuildEnemy({{0, 1}, 1.0F, 0.2F}, &root).GetComponent<EnemyController>();
    });
    GameObject& projectile = trap.bullet->gameObject();
    app.StepSeconds(2.2);
    ASSERT_TRUE(projectile.activeSelf());
    ASSERT_TRUE(enemy->isMoving);
    // Drops the sound of the shot already fired, so that the record holds only what is played
    // during the pause.
    AudioSystem::ClearRecorded();
    const Vector3 projectileAt = projectile.transform().position();
    const Vector3 enemyAt = enemy->transform().position();
    const float timer = trap.bulletDelayTimer;
    const float lifetime = trap.timerToDestroy;

    Time::SetTimeScale(0.0F);
    // Five seconds is longer than the 2 s between shots, so a timer that ignored the time scale
    // would fire here.
    app.StepSeconds(5.0);
    EXPECT_EQ(projectile.transform().position(), projectileAt);
    EXPECT_EQ(enemy->transform().position(), enemyAt);
    EXPECT_FLOAT_EQ(trap.bulletDelayTimer, timer);
    EXPECT_FLOAT_EQ(trap.timerToDestroy, lifetime);
    EXPECT_TRUE(HazardTestMaze::PlayTimes("volcanoBulletSounds").empty());

    Time::SetTimeScale(1.0F);
    app.StepSeconds(0.1);
    EXPECT_NE(projectile.transform().position(), projectileAt);
    EXPECT_NE(enemy->transform().position(), enemyAt);
    // The timer counts down, and at about 2.3 s the next shot is still far off, so no reload can
    // have raised it again.
    EXPECT_LT(trap.bulletDelayTimer, timer);
}

TEST(Bullet, HitsAPlayerPieceOnlyInFlight) {
    TestApp app;
    SoundManager::CreateWithContent();
    AudioSystem::ClearRecorded();
    // The pig stand-in sits on the volcano itself, where the projectile waits between shots.
    GameObject& pig = MakeDisc("Pig", {11, 6}, 0.3F, eBodyType::DYNAMIC, true);
    pig.SetTag("Player");
    AddTrap();
    app.StepSeconds(1.9);
    EXPECT_FALSE(TestApp::LogContains("Player Hit"));
    // The shot at 2 s starts inside the pig's disc, so the hit comes at launch without any travel.
    app.StepSeconds(0.2);
    EXPECT_TRUE(TestApp::LogContains("Player Hit"));
    EXPECT_EQ(HazardTestMaze::PlayTimes("piggyHitSounds").size(), 1U);
}
