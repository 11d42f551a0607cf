/*
 * Tests routines and delayed calls by stepping a test app and reading back what was recorded.
 * Sequencer adds a word to its list at the points its routines reach, so the list shows both how
 * far they came and in which order. Changing the time scale tells waits in game time from waits in
 * real time. Other tests end a routine from outside and check that it records nothing more.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class Sequencer final : public Behaviour {
public:
    std::vector<std::string> steps;

    Routine Scaled() {
        co_await WaitSeconds(1.0F);
        steps.emplace_back("scaled");
    }
    Routine Real() {
        co_await WaitRealSeconds(1.0F);
        steps.emplace_back("real");
    }
    Routine Inner() {
        steps.emplace_back("inner begins");
        co_await WaitSeconds(0.5F);
        steps.emplace_back("inner ends");
    }
    // Awaiting Inner runs it as part of this routine. "outer resumes" is recorded in the frame in
    // which Inner ends, and the NextFrame wait puts the last step one frame later.
    Routine Outer() {
        steps.emplace_back("outer begins");
        co_await Inner();
        steps.emplace_back("outer resumes");
        co_await NextFrame();
        steps.emplace_back("outer ends");
    }
    // Has no end of its own, so it must be stopped from outside. The wait comes before the record,
    // so starting it adds nothing and the number of ticks equals the number of frames it lived
    // through.
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            steps.emplace_back("tick");
        }
    }
    void Delayed() { steps.emplace_back("delayed"); }
    void Other() { steps.emplace_back("other"); }
};

Sequencer& MakeSequencer() { return GameObject::Create("Sequencer").AddComponent<Sequencer>(); }
}  // namespace

TEST(Routines, ScaledWaitsHaltAtTimeScaleZeroAndRealOnesGoOn) {
    EngineTestApp app;
    Sequencer& sequencer = MakeSequencer();
    sequencer.StartRoutine(sequencer.Scaled());
    sequencer.StartRoutine(sequencer.Real());
    Time::SetTimeScale(0.0F);
    app.StepSeconds(2.0);
    EXPECT_EQ(sequencer.steps, std::vector<std::string>{"real"});
    Time::SetTimeScale(1.0F);
    // The paused seconds counted for nothing: 0.9 is still short of the one-second wait, and 0.15
    // more makes 1.05 and passes it.
    app.StepSeconds(0.9);
    EXPECT_EQ(sequencer.steps.size(), 1U);
    app.StepSeconds(0.15);
    EXPECT_EQ(sequencer.steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, NestedRoutineRunsAtOnceAndResumesItsCaller) {
    EngineTestApp app;
    Sequencer& sequencer = MakeSequencer();
    sequencer.StartRoutine(sequencer.Outer());
    // No frame has been stepped yet: starting a routine runs it, and the one nested in it, up to
    // the first wait.
    EXPECT_EQ(sequencer.steps, (std::vector<std::string>{"outer begins", "inner begins"}));
    int frames = 0;
    // The cap of 60 frames ends the loop if the inner wait never finishes. Half a second should
    // take 30 frames at sixty a second, give or take one for rounding.
    while (sequencer.steps.size() < 3 && frames < 60) {
        app.StepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1) << "the inner wait lasts half a second";
    EXPECT_EQ(sequencer.steps,
              (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "outer resumes"}));
    app.StepFrames(1);
    EXPECT_EQ(sequencer.steps.back(), "outer ends");
}

TEST(Routines, StopByHandleAndByDeactivationEndTheRoutine) {
    EngineTestApp app;
    Sequencer& sequencer = MakeSequencer();
    const RoutineHandle handle = sequencer.StartRoutine(sequencer.Forever());
    app.StepFrames(3);
    EXPECT_EQ(sequencer.steps.size(), 3U);
    sequencer.StopRoutine(handle);
    app.StepFrames(3);
    EXPECT_EQ(sequencer.steps.size(), 3U);

    sequencer.StartRoutine(sequencer.Forever());
    // Switched off and on again with no frame between, so being active once more must not bring
    // the routine back. The count stays at the three ticks of the first routine.
    sequencer.gameObject().SetActive(false);
    sequencer.gameObject().SetActive(true);
    app.StepFrames(3);
    EXPECT_EQ(sequencer.steps.size(), 3U) << "deactivating the object ends its routines";
}

TEST(Routines, RoutineEndsWithItsDestroyedObject) {
    EngineTestApp app;
    Sequencer& sequencer = MakeSequencer();
    sequencer.StartRoutine(sequencer.Forever());
    GameObject::Destroy(sequencer.gameObject());
    app.StepFrames(3);  // Would crash under the sanitizers if the routine outlived its owner.
    // The reference to the sequencer must not be used once its object is gone, so the test looks
    // the object up by name.
    EXPECT_EQ(GameObject::Find("Sequencer"), nullptr);
}

TEST(DelayedCalls, RunAfterTheirDelayAndCanBeCancelled) {
    EngineTestApp app;
    Sequencer& sequencer = MakeSequencer();
    sequencer.Invoke(&Sequencer::Delayed, 0.5F);
    sequencer.Invoke(&Sequencer::Other, 0.5F);
    EXPECT_TRUE(sequencer.IsInvoking(&Sequencer::Delayed));
    // Delayed calls are told apart by their member function, so cancelling this one leaves the
    // other pending.
    sequencer.CancelInvoke(&Sequencer::Other);
    EXPECT_FALSE(sequencer.IsInvoking(&Sequencer::Other));
    app.StepSeconds(0.45);
    EXPECT_TRUE(sequencer.steps.empty());
    Time::SetTimeScale(0.0F);
    app.StepSeconds(1.0);
    EXPECT_TRUE(sequencer.steps.empty()) << "delayed calls wait in game time";
    Time::SetTimeScale(1.0F);
    // 0.45 seconds had passed before the pause, which added nothing; 0.1 more makes 0.55 and
    // passes the delay of 0.5.
    app.StepSeconds(0.1);
    EXPECT_EQ(sequencer.steps, std::vector<std::string>{"delayed"});
}
