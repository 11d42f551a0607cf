/*
 * Tests keyframed animation at three levels: a clip applied directly at a chosen time, an Animator
 * that moves between clips by triggers and booleans, and a SkeletonAnimation that plays clips by
 * name. The Animator tests share one controller and differ in the parameters they set. Time moves
 * only when the app is stepped, so poses and state names are compared at known moments. Clips
 * reach objects by a path from the animated object, with colours and pictures handed to hooks.
 */
#include "engine/anim/AnimationHooks.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// The goal: idle until "Animate" pops it in; the volcano's "Animate" is a boolean.
std::shared_ptr<AnimatorController> MakePopController() {
    // The second argument makes the clip loop. The empty path in the track below means the
    // animated object itself, while "Top" further down names a child.
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    idle->Scale("", {{0.0F, {0, 0, 1}}});
    auto pop = std::make_shared<AnimationClip>("Pop");
    // The scale overshoots to 1.2 at half a second and settles at 1 after a full second; the first
    // test samples both points.
    pop->Scale("", {{0.0F, {0, 0, 1}}, {0.5F, {1.2F, 1.2F, 1}}, {1.0F, {1, 1, 1}}});
    auto shown = std::make_shared<AnimationClip>("Shown", true);
    shown->Scale("", {{0.0F, {1, 1, 1}}});
    auto erupt = std::make_shared<AnimationClip>("Erupt", true);
    erupt->RotationZ("Top", {{0.0F, 0.0F}, {0.5F, 10.0F}, {1.0F, 0.0F}});
    auto controller = std::make_shared<AnimatorController>();
    // Idle leaves for Pop on the trigger, and Pop goes to Shown when its clip ends. The Erupting
    // rule has an empty source state, so it also applies from Idle, as the second test relies on;
    // clearing the boolean leads from Erupt to Shown.
    controller->AddState("Idle", idle)
        .AddState("Pop", pop)
        .AddState("Shown", shown)
        .AddState("Erupt", erupt)
        .OnTrigger("Idle", "Animate", "Pop")
        .AfterClip("Pop", "Shown")
        .OnBool("", "Erupting", true, "Erupt")
        .OnBool("Erupt", "Erupting", false, "Shown");
    return controller;
}
}  // namespace

TEST(Animator, TriggerPlaysAClipThatGoesOnToTheNextStateWhenItEnds) {
    EngineTestApp app;
    GameObject& goal = GameObject::Create("Goal");
    auto& animator = goal.AddComponent<Animator>();
    animator.SetController(MakePopController());
    app.StepFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(goal.transform().localScale(), Vector3(0, 0, 1));
    animator.SetTrigger("Animate");
    app.StepSeconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    // The state is entered in the frame the trigger is seen, and plays from the next one.
    EXPECT_NEAR(goal.transform().localScale().x, 1.2F, 0.05F);
    // Together with the half second above this makes 1.1 seconds, just past the end of the
    // one-second clip.
    app.StepSeconds(0.6);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_EQ(goal.transform().localScale(), Vector3(1, 1, 1));
    // The trigger was used up: nothing plays the pop again.
    app.StepSeconds(1.0);
    EXPECT_EQ(animator.CurrentState(), "Shown");
}

TEST(Animator, BooleansSwitchStatesAndSpeedZeroHoldsThePose) {
    EngineTestApp app;
    GameObject& volcano = GameObject::Create("Volcano");
    GameObject& top = GameObject::Create("Top", &volcano);
    auto& animator = volcano.AddComponent<Animator>();
    animator.SetController(MakePopController());
    animator.SetBool("Erupting", true);
    // A quarter of a second is about halfway to the 10-degree key, so the top stands near 5
    // degrees when the speed drops to zero.
    app.StepSeconds(0.25);
    EXPECT_EQ(animator.CurrentState(), "Erupt");
    animator.SetSpeed(0.0F);
    const Quaternion held = top.transform().localRotation();
    app.StepSeconds(0.5);
    EXPECT_EQ(top.transform().localRotation(), held);
    animator.SetSpeed(1.0F);
    // Playback goes on from the held time: about 0.25 + 0.2 = 0.45 seconds, near 9 degrees, which
    // is clearly another pose.
    app.StepSeconds(0.2);
    EXPECT_NE(top.transform().localRotation(), held);
    animator.SetBool("Erupting", false);
    app.StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Shown");
}

TEST(Animator, UnknownParameterIsLoggedAndTimeScaleZeroHaltsIt) {
    EngineTestApp app;
    GameObject& goal = GameObject::Create("Goal");
    auto& animator = goal.AddComponent<Animator>();
    animator.SetController(MakePopController());
    // An unknown name is only logged, and the animator goes on working with the next trigger.
    animator.SetTrigger("Explode");
    EXPECT_TRUE(Log::Contains("Animator of Goal has no parameter Explode"));
    animator.SetTrigger("Animate");
    Time::SetTimeScale(0.0F);
    app.StepSeconds(1.0);
    // The trigger still changes the state while time stands still; only the clip's own time stays
    // at its start.
    EXPECT_EQ(animator.CurrentState(), "Pop");
    EXPECT_EQ(animator.NormalizedTime(), 0.0F);
}

TEST(AnimationClip, TracksReachChildrenByPathAndSetColourAndPictureThroughHooks) {
    EngineTestApp app;
    std::vector<std::string> calls;
    // The hooks are static and shared by the whole process, and these lambdas hold a reference to
    // the local list.
    AnimationHooks::SetColorSetter([&calls](GameObject& object, Color color) {
        calls.push_back(object.name() + " a=" + std::to_string(color.a));
    });
    AnimationHooks::SetPictureSetter([&calls](GameObject& object, const std::string& picture) {
        calls.push_back(object.name() + " " + picture);
    });
    GameObject& card = GameObject::Create("Card");
    GameObject& stars = GameObject::Create("Stars", &card);
    GameObject& star = GameObject::Create("Star", &stars);
    // The star starts inactive, so the clip has to find a child that is switched off and turn it
    // on.
    star.SetActive(false);
    AnimationClip clip("3star");
    clip.Tint("Stars/Star", {{0.0F, Color::Clear()}, {1.0F, Color::White()}})
        .Picture("Stars/Star", {{0.0F, "UI/StarEmpty"}, {0.5F, "UI/StarFull"}})
        .Active("Stars/Star", {{0.0F, false}, {0.25F, true}})
        .Position("Stars", {{0.0F, {0, 0, 0}}, {1.0F, {0, 2, 0}}});
    EXPECT_EQ(clip.length(), 1.0F);
    // At 0.5 the alpha is halfway from 0 to 1, and the position halfway from 0 to 2, giving 1. The
    // active flag and the picture do not blend: they take the last key reached, at 0.25 and 0.5.
    clip.Apply(card, 0.5F);
    EXPECT_TRUE(star.activeSelf());
    EXPECT_EQ(stars.transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"Star a=0.500000", "Star UI/StarFull"}));
    // Cleared before the list goes out of scope, or a later clip would call lambdas with a
    // dangling reference.
    AnimationHooks::SetColorSetter(nullptr);
    AnimationHooks::SetPictureSetter(nullptr);
}

TEST(SkeletonAnimation, PlaysNamedAnimationsAndTellsWhenOneEnds) {
    EngineTestApp app;
    GameObject& enemy = GameObject::Create("Enemy");
    GameObject& arm = GameObject::Create("Arm", &enemy);
    auto walk = std::make_shared<AnimationClip>("walk");
    walk->RotationZ("Arm", {{0.0F, -20.0F}, {0.5F, 20.0F}});
    auto fall = std::make_shared<AnimationClip>("fall");
    fall->Position("", {{0.0F, {0, 0, 0}}, {0.5F, {0, -1, 0}}});
    auto& skeleton = enemy.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation(walk);
    skeleton.AddAnimation(fall);
    std::vector<std::string> completed;
    skeleton.SetCompleteCallback([&completed](const std::string& name) { completed.push_back(name); });
    EXPECT_EQ(skeleton.AnimationName(), "");
    ASSERT_TRUE(skeleton.SetAnimation(0, "walk", true));
    EXPECT_EQ(skeleton.AnimationName(), "walk");
    // The looping walk lasts 0.5 seconds, so 1.1 seconds hold two ends, at 0.5 and 1.0; the third
    // would come at 1.5.
    app.StepSeconds(1.1);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk", "walk"}));
    EXPECT_FALSE(skeleton.SetAnimation(0, "dance", false));
    EXPECT_TRUE(Log::Contains("Skeleton Enemy has no animation dance"));
    skeleton.SetAnimation(0, "fall", false);
    // Drops the walk's entries, so what follows belongs to the fall alone.
    completed.clear();
    // Twice the length of the fall, yet without looping it reports its end once, then keeps its
    // last pose and its name.
    app.StepSeconds(1.0);
    EXPECT_EQ(completed, (std::vector<std::string>{"fall"}));
    EXPECT_EQ(enemy.transform().localPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(skeleton.AnimationName(), "fall");
    (void)arm;
}
