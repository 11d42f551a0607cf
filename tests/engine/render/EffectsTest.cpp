/*
 * Runs trails and particle systems frame by frame and checks how many points or particles live at
 * given moments, and what reaches the screen. Each test builds its scene first, with the effect's
 * settings made inside the builder, and then steps the app. The steps are sixtieths of a second,
 * so the expected counts come from comparing frame numbers with lifetimes, burst times and rates.
 * The helpers give a black background and particles without random spread, so colours and counts
 * can be foretold.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
void MakeCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.transform().SetPosition({0.0F, 0.0F, -10.0F});
    object.AddComponent<Camera>().backgroundColor = Color::Black();
}

// The lowest and highest values of each range are equal, so every particle lives 0.5 s, has size 1
// and stays where it started. Tests widen only what they need.
ParticleSystem& MakeParticles(bool playOnAwake = true) {
    GameObject& object = GameObject::Create("sparks");
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.playOnAwake = playOnAwake;
    particles.duration = 1.0F;
    particles.startLifetime = {0.5F, 0.5F};
    particles.startColor = {1.0F, 1.0F, 0.0F, 1.0F};
    particles.endColor = {1.0F, 1.0F, 0.0F, 1.0F};
    particles.startSize = {1.0F, 1.0F};
    particles.startSpeed = {0.0F, 0.0F};
    return particles;
}
}  // namespace

TEST(TrailRenderer, LaysPointsAsItMovesAndForgetsThemAfterItsTime) {
    EngineTestApp app;
    TrailRenderer* trail = nullptr;
    LoadBuiltScene([&trail] {
        MakeCamera();
        trail = &GameObject::Create("comet").AddComponent<TrailRenderer>();
        trail->time = 0.5F;
        trail->startWidth = 1.0F;
        trail->endWidth = 1.0F;
        trail->endColor = Color::White();
    });
    // Twenty frames last a third of a second and take the trail from x = -2 to -2 + 0.2 * 19 =
    // 1.8.
    for (int frame = 0; frame < 20; ++frame) {
        trail->transform().SetPosition({-2.0F + 0.2F * static_cast<float>(frame), 0.0F});
        app.StepFrames(1);
    }
    // One point a frame, none yet older than half a second.
    EXPECT_EQ(trail->positionCount(), 20);
    const Bounds drawn = trail->WorldBounds();
    // The bounds reach half the width of 1 beyond the outermost points.
    EXPECT_NEAR(drawn.max.x, 1.8F + 0.5F, 1e-4F);
    EXPECT_NEAR(drawn.min.x, -2.0F - 0.5F, 1e-4F);
    const Screenshot shot(app.DataFolder());
    const Vector3 middle = Camera::Main()->WorldToScreenPoint({0.0F, 0.0F, 0.0F});
    EXPECT_PRED2(Close, shot.At(middle.x, middle.y), (Rgb{255, 255, 255}));
    // Standing still lays nothing; the trail drains away within its time.
    app.StepSeconds(0.25);
    // After 15 more frames, the first five points are 30 to 34 frames old. At half a second or
    // more they are gone, and 15 of the 20 remain.
    EXPECT_EQ(trail->positionCount(), 15);
    app.StepSeconds(0.35);
    // Another 21 frames make the youngest point 36 frames old, past its 30.
    EXPECT_EQ(trail->positionCount(), 0);
    // With emitting off, even a long move lays no point.
    trail->emitting = false;
    trail->transform().SetPosition({2.0F, 2.0F});
    app.StepFrames(3);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    for (int frame = 0; frame < 5; ++frame) {
        trail->transform().SetPosition({0.0F, 0.3F * static_cast<float>(frame)});
        app.StepFrames(1);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(ParticleSystem, BurstsAndRateEmitOnScheduleAndParticlesDieAtTheirLifetime) {
    EngineTestApp app;
    ParticleSystem* particles = nullptr;
    LoadBuiltScene([&particles] {
        MakeCamera();
        particles = &MakeParticles();
        // The second burst falls between frame 15 (0.25 s) and frame 16 (0.267 s), so it comes out
        // in frame 16.
        particles->bursts = {{0.0F, 12}, {0.26F, 5}};
        particles->rateOverTime = 30.0F;
    });
    app.StepFrames(1);
    // The burst at 0 and half a frame's rate (30 / 60).
    EXPECT_EQ(particles->particleCount(), 12);
    EXPECT_TRUE(particles->IsPlaying());
    app.StepFrames(30);
    // Lifetime 0.5 s: the first burst is gone by frame 31; the rate made 15 in 31 frames and
    // the second burst (frame 16) lives on.
    EXPECT_EQ(particles->particleCount(), 15 + 5);
    // That makes 62 frames, just past the duration of 1 s. Emission has ended, but particles from
    // the last half second are still alive.
    app.StepFrames(31);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    // Longer than the lifetime of 0.5 s, so even the last particle has died.
    app.StepSeconds(0.6);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST(ParticleSystem, PlayStopAndLoopingControlEmission) {
    EngineTestApp app;
    ParticleSystem* particles = nullptr;
    LoadBuiltScene([&particles] {
        MakeCamera();
        particles = &MakeParticles(false);
        particles->looping = true;
        // Five seconds outlast the 3.5 s stepped after Play, so no particle dies and the count
        // shows emission alone.
        particles->startLifetime = {5.0F, 5.0F};
        particles->bursts = {{0.0F, 3}};
    });
    app.StepFrames(10);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->particleCount(), 0);
    particles->Play();
    app.StepSeconds(2.5);
    // A burst each cycle: at 0, 1 and 2 seconds.
    EXPECT_EQ(particles->particleCount(), 9);
    particles->Stop();
    app.StepSeconds(1.0);
    EXPECT_FALSE(particles->IsPlaying());
    // Stop ends only the emission; the living particles stay until Clear removes them.
    EXPECT_EQ(particles->particleCount(), 9);
    particles->Clear();
    EXPECT_EQ(particles->particleCount(), 0);
    // Emitting by hand works while the system is stopped.
    particles->Emit(4);
    EXPECT_EQ(particles->particleCount(), 4);
}

TEST(ParticleSystem, DrawsItsParticlesAndLeavesTheGameRandomSequenceAlone) {
    EngineTestApp app;
    Random::Seed(99U);
    const int expected = Random::Range(0, 1000000);
    // Seeding again rewinds the sequence. If the particles drew from it for their random speeds,
    // the next number would no longer be the expected one.
    Random::Seed(99U);
    LoadBuiltScene([] {
        MakeCamera();
        ParticleSystem& particles = MakeParticles();
        particles.bursts = {{0.0F, 40}};
        particles.startSpeed = {0.0F, 3.0F};
    });
    // In three frames, 0.05 s, the fastest particle moves 3 * 0.05 = 0.15 units, so the yellow is
    // still around the centre where it is counted.
    app.StepFrames(3);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
    const Vector3 center = Camera::Main()->WorldToScreenPoint({0.0F, 0.0F, 0.0F});
    EXPECT_GT(Screenshot(app.DataFolder())
                  .CountNear(center.x - 40, center.y - 40, center.x + 40, center.y + 40, {255, 255, 0}),
              100);
}
