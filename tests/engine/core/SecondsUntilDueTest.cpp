/*
 * Checks the engine's answer to how long it will be until something timed happens. Each row of the
 * table schedules one thing, lets a second pass, sets the time scale and compares the answer in
 * real seconds. A row without a value expects that no moment can be named, as for a condition or a
 * wait in paused game time.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
class Waiter final : public Behaviour {
public:
    Routine Scaled(float seconds) { co_await WaitSeconds(seconds); }
    Routine Real(float seconds) { co_await WaitRealSeconds(seconds); }
    // The condition is never true, so this routine stays waiting for as long as it exists.
    Routine Until() {
        co_await WaitUntil([] { return false; });
    }
    void Nothing() {}
};

// What the engine says is next due, a second into a scene set up one way, after the frame.
TEST(SecondsUntilDue, NamesTheSoonestTimedChangeOrNone) {
    struct Case {
        const char* name;
        std::function<void(Waiter&)> setUp;
        // Applied after the first second has passed, so that second runs alike in each row and the
        // scale affects only the time still left.
        float timeScale;
        std::optional<double> due;
    };
    // A scaled wait of 3 seconds has 2 left after the first. At half speed these take 4 real
    // seconds, and at scale 0 they never pass, while a real wait still has its 2. A playing tween
    // gives 0 because it changes something in the very next frame.
    const Case cases[] = {
        {"nothing scheduled", [](Waiter&) {}, 1.0F, std::nullopt},
        {"a scaled wait", [](Waiter& w) { w.StartRoutine(w.Scaled(3.0F)); }, 1.0F, 2.0},
        {"a scaled wait at half speed", [](Waiter& w) { w.StartRoutine(w.Scaled(3.0F)); }, 0.5F, 4.0},
        {"a scaled wait while paused", [](Waiter& w) { w.StartRoutine(w.Scaled(3.0F)); }, 0.0F, std::nullopt},
        {"a real wait while paused", [](Waiter& w) { w.StartRoutine(w.Real(3.0F)); }, 0.0F, 2.0},
        {"a condition, tested in whatever frame runs", [](Waiter& w) { w.StartRoutine(w.Until()); }, 1.0F,
         std::nullopt},
        {"a delayed call", [](Waiter& w) { w.Invoke(&Waiter::Nothing, 4.0F); }, 1.0F, 3.0},
        {"a timed destroy", [](Waiter& w) { GameObject::Destroy(w.gameObject(), 2.5F); }, 1.0F, 1.5},
        {"a tween waiting out its delay", [](Waiter& w) { Tween::Wait(w.gameObject(), 1.0F).SetDelay(3.0F); },
         1.0F, 2.0},
        {"a tween playing", [](Waiter& w) { Tween::Wait(w.gameObject(), 5.0F); }, 1.0F, 0.0},
        {"a hidden picture's endless tween",
         [](Waiter&) {
             // Its steps are not seen while it is hidden, and endless loops leave no end to wait
             // for, so nothing is due.
             GameObject& hidden = GameObject::Create("hidden");
             Tween::MoveX(hidden.transform(), 1.0F, 2.0F).SetLoops(-1);
             hidden.SetActive(false);
         },
         1.0F, std::nullopt},
        {"a hidden picture's tween, due at its end",
         [](Waiter&) {
             // Hidden, its steps in between do not count, but its end does: 4 seconds less the one
             // that passed leaves 3.
             GameObject& hidden = GameObject::Create("hidden");
             Tween::MoveX(hidden.transform(), 1.0F, 4.0F);
             hidden.SetActive(false);
         },
         1.0F, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTestApp app;
        Waiter& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
        app.StepFrames(1);
        c.setUp(waiter);
        app.StepSeconds(1.0);
        Time::SetTimeScale(c.timeScale);
        const std::optional<double> due = World::SecondsUntilDue();
        // Has to stop the row on a mismatch, since the lines below read the value of an optional
        // that could be empty.
        ASSERT_EQ(due.has_value(), c.due.has_value());
        if (c.due) {
            // Time moves in whole frames, so the answer may be off by about one of them, a
            // sixtieth of a second or 0.017.
            EXPECT_NEAR(*due, *c.due, 0.02);
        }
    }
}

}  // namespace
