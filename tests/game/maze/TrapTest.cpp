/*
 * Checks a volcano trap's firing rhythm, smoke, sounds, projectile set-up and self-removal by
 * stepping a headless app through simulated time. AddTrap builds the trap into a test maze from a
 * TrapData. Shots are mostly observed through the recorded plays of the firing sound, so clearing
 * the record at set-up matters for the counts.
 */
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/maze/Bullet.h"
#include "game/maze/HazardTemplates.h"
#include "game/maze/Trap.h"
#include "game/services/SoundManager.h"
#include "tests/game/maze/HazardTestMaze.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr double kFrame = 1.0 / 60.0;

// The callback runs inside Build and hands the new object out through the captured pointer, which
// is why the trap can be looked up straight afterwards.
Trap& AddTrap(const TrapData& data) {
    GameObject* volcano = nullptr;
    HazardTestMaze::Build([&](GameObject& root) { volcano = &HazardTemplates::BuildTrap(data, &root); });
    return *volcano->GetComponent<Trap>();
}

// Leaves the bullet delay, the lifetime and the volcano type at TrapData's own values; the first
// test pins them at 5 s, 20 s and slow.
TrapData Defaults() {
    TrapData data;
    data.cell = {0, 0};
    data.target = {2, 0};
    data.bulletSpeed = 1.0F;
    return data;
}

class TrapScene : public ::testing::Test {
protected:
    void SetUp() override {
        // One app at a time: the old one must shut down before the next boots.
        app.reset();
        app = std::make_unique<TestApp>();
        SoundManager::CreateWithContent();
        AudioSystem::ClearRecorded();
    }
    std::unique_ptr<TestApp> app;
};
}  // namespace

TEST_F(TrapScene, WithTheDefaultsFiresEveryFiveSecondsAndRemovesItselfAfterTwenty) {
    Trap& trap = AddTrap(Defaults());
    EXPECT_FLOAT_EQ(trap.bulletDelay, 5.0F);
    EXPECT_FLOAT_EQ(trap.timerToDestroy, 20.0F);
    EXPECT_EQ(trap.volcanoType, VolcanoType::slow);
    EXPECT_FLOAT_EQ(trap.bulletDelayTimer, 5.0F);
    // Two frames short of 20 s the shots at 5, 10 and 15 s have been fired and the trap must still
    // exist. The four frames stepped later carry it past its lifetime.
    app->StepSeconds(20.0 - 2 * kFrame);
    ASSERT_NE(GameObject::FindObjectOfType<Trap>(), nullptr) << "gone before 20 s";
    const std::vector<double> shots = HazardTestMaze::PlayTimes("volcanoBulletSounds_0");
    ASSERT_EQ(shots.size(), 3U);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i], 5.0 * static_cast<double>(i + 1), 2 * kFrame) << "shot " << i;
    }
    app->StepFrames(4);
    EXPECT_EQ(GameObject::FindObjectOfType<Trap>(), nullptr);
    EXPECT_EQ(GameObject::Find("VolcanoSlow"), nullptr);
    // The count is taken after the removal, so a shot falling at 20 s itself is neither demanded
    // nor forbidden. Six more seconds exceed the 5 s delay, so a trap still alive would fire
    // again.
    const std::size_t shotsAtRemoval = HazardTestMaze::PlayTimes("volcanoBulletSounds").size();
    app->StepSeconds(6.0);
    EXPECT_EQ(HazardTestMaze::PlayTimes("volcanoBulletSounds").size(), shotsAtRemoval);
}

TEST_F(TrapScene, SmokesForASecondAfterEachShotAndEruptsBeforeTheNext) {
    Trap& trap = AddTrap(Defaults());
    const ParticleSystem& smoke = *trap.vulcanParticles;
    ASSERT_NE(trap.vulcanAnimator, nullptr);
    const Animator& animator = *trap.vulcanAnimator;
    struct Moment {
        double time;
        bool erupting;
    };
    double now = 0.0;
    // Times are absolute and the loop steps only the difference. With shots at 5 and 10 s the
    // smoke runs from 5 to 6 s, so 5.9 is still idle and 6.2 erupts; the start behaves like a shot
    // at 0 s.
    for (const Moment moment :
         {Moment{0.5, false}, Moment{1.2, true}, Moment{4.9, true}, Moment{5.2, false}, Moment{5.9, false},
          Moment{6.2, true}, Moment{9.8, true}, Moment{10.3, false}}) {
        app->StepSeconds(moment.time - now);
        now = moment.time;
        EXPECT_EQ(animator.GetBool("Animate"), moment.erupting) << "at " << now;
        EXPECT_EQ(animator.CurrentState(), moment.erupting ? "Erupt" : "Idle") << "at " << now;
        EXPECT_EQ(smoke.IsPlaying(), !moment.erupting) << "at " << now;
    }
    EXPECT_GT(smoke.particleCount(), 0);
}

TEST_F(TrapScene, EachTypeFiresWithItsOwnSound) {
    const std::pair<VolcanoType, const char*> cases[] = {{VolcanoType::slow, "volcanoBulletSounds_0"},
                                                         {VolcanoType::normal, "volcanoBulletSounds_1"},
                                                         {VolcanoType::fast, "volcanoBulletSounds_2"}};
    for (const auto& [type, clip] : cases) {
        // A new app with an empty sound record for each type keeps the earlier type's shots out of
        // the counts.
        SetUp();
        TrapData data = Defaults();
        data.volcanoType = type;
        data.bulletDelay = 1.0F;
        AddTrap(data);
        // With a 1 s delay the shots fall at 1 and 2 s; the extra 0.05 s is three frames of slack.
        app->StepSeconds(2.05);
        EXPECT_EQ(HazardTestMaze::PlayTimes(clip).size(), 2U) << clip;
        EXPECT_EQ(HazardTestMaze::PlayTimes("volcanoBulletSounds").size(), 2U) << clip;
    }
}

TEST_F(TrapScene, HandsItsSpeedAndTargetToItsProjectile) {
    TrapData data = Defaults();
    data.bulletSpeed = 3.5F;
    const Trap& trap = AddTrap(data);
    ASSERT_NE(trap.bullet, nullptr);
    EXPECT_FLOAT_EQ(trap.bullet->bulletSpeed, 3.5F);
    EXPECT_EQ(trap.bullet->target, trap.target);
    EXPECT_EQ(trap.target->localPosition(), HazardTestMaze::Cell(2, 0));
    EXPECT_FALSE(trap.bullet->gameObject().activeSelf()) << "no projectile before the first shot";
}
