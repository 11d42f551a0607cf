#include "app/FramePacer.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
constexpr double kDueAt = 2.0;
constexpr double kFrame = 1.0 / 60.0;

// Turns the screen red at two seconds by one of the engine's ways of keeping time.
class Timer final : public Behaviour {
public:
    enum class eWay { SCALED_WAIT, REAL_WAIT, DELAYED_CALL, TWEEN_DELAY, OWN_CLOCK };
    eWay way = eWay::SCALED_WAIT;
    Camera* camera = nullptr;
    double startedAt = 0.0;

    void OnStart() override {
        startedAt = Time::UnscaledNow();
        switch (way) {
            case eWay::SCALED_WAIT:
                StartRoutine(Scaled());
                break;
            case eWay::REAL_WAIT:
                StartRoutine(Real());
                break;
            case eWay::DELAYED_CALL:
                Invoke(&Timer::TurnRed, static_cast<float>(kDueAt));
                break;
            case eWay::TWEEN_DELAY:
                Tween::Wait(gameObject(), 0.1F).SetDelay(static_cast<float>(kDueAt)).OnStart([this] {
                    TurnRed();
                });
                break;
            case eWay::OWN_CLOCK:
                break;
        }
    }
    void Update() override {
        if (way != eWay::OWN_CLOCK || red) return;
        const double counted = Time::UnscaledNow() - startedAt;
        if (counted >= kDueAt - 1e-4) {
            TurnRed();
        } else {
            Time::ExpectChangeIn(static_cast<float>(kDueAt - counted));
        }
    }
    void TurnRed() {
        red = true;
        camera->backgroundColor = Color::FromBytes(255, 0, 0);
    }

private:
    Routine Scaled() {
        co_await WaitSeconds(static_cast<float>(kDueAt));
        TurnRed();
    }
    Routine Real() {
        co_await WaitRealSeconds(static_cast<float>(kDueAt));
        TurnRed();
    }
    bool red = false;
};

// What a run of the window's loop saw, on a clock of the test's own.
struct LoopRun {
    int frames = 0;
    int sleeps = 0;
    int shown = 0;
    double drawnAt = -1.0;
    double gameTimeWhenDrawn = -1.0;
};

// A still screen that turns red two seconds after its first frame (at 0 on the loop's clock), run for three
// through the pacer as the window's loop runs it: each frame's drawing on a target that keeps the last frame,
// what is due asked after it, the clock moved by the pacer's waits and sleeps alone.
// With a bob, the screen also bobs its colour for ever as an ambient motion (through so many
// levels, with levels).
LoopRun RunStillScreen(Timer::eWay way, bool scripted, bool bob = false, int levels = 0) {
    EngineTestApp app;
    RenderSystem::Instance().SetDrawEveryFrame(true);
    GameObject& view = GameObject::Create("view");
    auto& camera = view.AddComponent<Camera>();
    camera.backgroundColor = Color::FromBytes(20, 40, 160);
    World::Tick(static_cast<float>(kFrame));
    Graphics::KeepFramesOnTarget(true);
    auto& timer = view.AddComponent<Timer>();
    timer.way = way;
    timer.camera = &camera;
    if (bob) {
        TweenSystem::Instance().SetAmbientStepsPerSecond(20);
        Tween::To(
            view, [&camera] { return camera.backgroundColor.g; },
            [&camera](float green) { camera.backgroundColor.g = green; }, 0.9F, 1.0F)
            .SetLoops(-1, eLoopType::YOYO)
            .SetAmbient(levels);
    }

    LoopRun run;
    double now = 0.0;
    FramePacer pacer({[&now] { return now; },
                      [&](double seconds) {
                          now += seconds;
                          ++run.sleeps;
                      },
                      [&now](double seconds) { now += seconds; }});
    float delta = static_cast<float>(kFrame);
    while (now < 3.0) {
        World::Tick(delta);
        ++run.frames;
        const bool shown = Graphics::LastFrameChanged();
        run.shown += shown ? 1 : 0;
        if (shown && run.drawnAt < 0.0 && camera.backgroundColor.r > 0.9F) {
            run.drawnAt = now;
            run.gameTimeWhenDrawn = Time::UnscaledNow() - timer.startedAt;
        }
        delta = pacer.AfterFrame({shown, TweenSystem::Instance().AmbientStepped(), World::SecondsUntilDue()},
                                 scripted, 60);
    }
    return run;
}

TEST(FramePacer, AStillScreenSleepsUntilTheNextTimedChangeAndDrawsItOnTime) {
    struct Case {
        const char* name;
        Timer::eWay way;
    };
    const Case cases[] = {
        {"a routine's scaled wait", Timer::eWay::SCALED_WAIT},
        {"a routine's real wait", Timer::eWay::REAL_WAIT},
        {"a delayed call", Timer::eWay::DELAYED_CALL},
        {"a tween's delay", Timer::eWay::TWEEN_DELAY},
        {"a behaviour's own clock, said", Timer::eWay::OWN_CLOCK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoopRun run = RunStillScreen(c.way, false);
        // A tween started in a frame counts that frame too.
        EXPECT_NEAR(run.drawnAt, kDueAt, kFrame + 1e-6) << "drawn when due";
        EXPECT_NEAR(run.gameTimeWhenDrawn, run.drawnAt, 1e-4) << "the game's clock kept up with the sleeps";
        // Looking every 90 ms would take some 30 frames over three seconds; every frame, 180.
        EXPECT_LE(run.frames, 16);
        EXPECT_GE(run.sleeps, 2);
    }
}

// A bob stepped twenty times a second, which the loop sleeps between, and a timer's change
// among its steps still drawn when due.
TEST(FramePacer, AnAmbientMotionIsShownInStepsThatTheLoopSleepsBetween) {
    const LoopRun run = RunStillScreen(Timer::eWay::SCALED_WAIT, false, true);
    EXPECT_NEAR(run.shown, 3 * 20, 3);
    EXPECT_LE(run.frames, 3 * 20 + 8) << "frames between the steps";
    EXPECT_NEAR(run.drawnAt, kDueAt, kFrame + 1e-6);
}

// A bob that need show ten levels a second across its range shows those alone.
TEST(FramePacer, AnAmbientMotionWithLevelsIsShownOnlyWhenItReachesAnother) {
    const LoopRun run = RunStillScreen(Timer::eWay::SCALED_WAIT, false, true, 10);
    EXPECT_NEAR(run.shown, 3 * 10, 3);
    EXPECT_LE(run.frames, 3 * 10 + 8) << "frames between the levels";
    EXPECT_NEAR(run.drawnAt, kDueAt, kFrame + 1e-6);
}

TEST(FramePacer, AScriptedRunKeepsEveryFrame) {
    const LoopRun run = RunStillScreen(Timer::eWay::SCALED_WAIT, true);
    EXPECT_EQ(run.sleeps, 0);
    EXPECT_NEAR(run.frames, 180, 1);
    EXPECT_NEAR(run.drawnAt, kDueAt, kFrame);
}

}  // namespace
