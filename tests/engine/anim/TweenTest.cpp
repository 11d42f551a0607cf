/*
 * Drives tweens frame by frame through EngineTestApp and reads the result back from the transform,
 * from a captured variable or from the tween handle. A tween is made by a factory call, adjusted
 * by chained setters, and then advances only as the app steps frames or seconds. Expected values
 * are worked out from the ease curve and the time stepped, so changing a duration, delay or ease
 * means working them out again. TweenWaiter covers the coroutine side by suspending a routine
 * until its tween completes.
 */
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Waits in a routine for a tween to complete.
class TweenWaiter final : public Behaviour {
public:
    // Has to be assigned before the first frame is stepped, because OnStart launches the routine
    // that awaits it.
    Tween tween;
    bool resumed = false;
    void OnStart() override { StartRoutine(Wait(this)); }

private:
    // Being static, the coroutine gets the component as a plain pointer, which its frame keeps
    // across the suspension; the component must still exist when the routine resumes.
    static Routine Wait(TweenWaiter* self) {
        co_await self->tween.WaitForCompletion();
        self->resumed = true;
    }
};

// Checks all three parts of the local placement, so that an effect on one of them cannot disturb
// another unnoticed.
bool SamePlacement(const Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale) {
    return transform.localPosition() == position && transform.localRotation() == rotation &&
           transform.localScale() == scale;
}
}  // namespace

TEST(Tween, MovesWithTheDefaultEaseAndEndsOnTheTarget) {
    EngineTestApp app;
    GameObject& hat = GameObject::Create("Hat");
    // No ease is set here, so the halfway figures below depend on the default: 1 - (1 - 0.5)² =
    // 0.75, giving 4 * 0.75 = 3 for x and 2 * 0.75 = 1.5 for y.
    Tween tween = Tween::Move(hat.transform(), {4, 2, 0}, 1.0F);
    app.StepFrames(30);
    // Quadratic ease-out covers three quarters of the way in half the time.
    EXPECT_NEAR(hat.transform().position().x, 3.0F, 1e-3F);
    EXPECT_NEAR(hat.transform().position().y, 1.5F, 1e-3F);
    app.StepFrames(30);
    EXPECT_EQ(hat.transform().position(), Vector3(4, 2, 0));
    // Without SetAutoKill(false) a tween is gone once it has finished, and its handle reports
    // that.
    EXPECT_FALSE(tween.IsAlive());
}

TEST(Tween, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    EngineTestApp app;
    GameObject& hat = GameObject::Create("Hat");
    // The returned handles are dropped at once; the tweens run on without them. The x tween ends
    // after half a second, and x must hold its value while y is still moving.
    Tween::MoveX(hat.transform(), 2.0F, 0.5F).SetEase(eEase::LINEAR);
    Tween::MoveY(hat.transform(), -1.0F, 1.0F).SetEase(eEase::IN_SINE);
    app.StepSeconds(1.0);
    EXPECT_NEAR(hat.transform().position().x, 2.0F, 1e-5F);
    EXPECT_NEAR(hat.transform().position().y, -1.0F, 1e-5F);
}

TEST(Tween, TheTweenStartedLaterWinsOverTheOneMadeEarlier) {
    EngineTestApp app;
    GameObject& hat = GameObject::Create("Hat");
    // Made first, but starts later because of its delay.
    Tween::MoveX(hat.transform(), 10.0F, 1.0F).SetDelay(0.5F).SetEase(eEase::LINEAR);
    // Runs from 0 to -10 in one second, so it passes -2.5 at 0.25 s and reaches -5 at 0.5 s, just
    // when the delayed tween takes its start value.
    Tween::MoveX(hat.transform(), -10.0F, 1.0F).SetEase(eEase::LINEAR);
    app.StepSeconds(0.25);
    EXPECT_NEAR(hat.transform().position().x, -2.5F, 1e-3F);
    // Both drive x now: the delayed one, from -5 where it started, decides.
    app.StepSeconds(0.5);
    // At 0.75 s the delayed tween is a quarter through its way from -5 to 10, which gives -1.25.
    // The earlier tween alone would have put x at -7.5.
    EXPECT_NEAR(hat.transform().position().x, -5.0F + 15.0F * 0.25F, 1e-3F);
    // Brings the clock to 1.5 s, the end of the delayed tween (0.5 s delay plus 1 s).
    app.StepSeconds(0.75);
    EXPECT_NEAR(hat.transform().position().x, 10.0F, 1e-4F);
}

TEST(Tween, PunchesAndShakesEndExactlyWhereTheyBegan) {
    EngineTestApp app;
    using Maker = Tween (*)(Transform&);
    // Lambdas without captures convert to plain function pointers, so effects with different
    // parameters fit in one table and run through the same checks.
    const Maker makers[] = {
        [](Transform& t) { return Tween::ShakePosition(t, 1.0F, 0.1F, 15, 45.0F); },
        [](Transform& t) { return Tween::ShakeRotation(t, 1.0F, 25.0F, 20, 90.0F); },
        [](Transform& t) {
            return Tween::ShakeScale(t, 0.5F, {0.3F, 0.3F, 0.0F});
        },
        [](Transform& t) {
            return Tween::PunchScale(t, {1.1F, 1.1F, 1.0F}, 1.0F, 5, 0.2F);
        },
        [](Transform& t) {
            return Tween::PunchPosition(t, {0.0F, 0.5F, 0.0F}, 1.0F, 1, 0.0F);
        },
        [](Transform& t) {
            return Tween::PunchRotation(t, {0.0F, 0.0F, 30.0F}, 0.7F);
        },
    };
    for (std::size_t i = 0; i < std::size(makers); ++i) {
        GameObject& piece = GameObject::Create("Piece" + std::to_string(i));
        // None of these values is a default, so an effect that ended on zero, identity or one
        // instead of the starting placement would fail.
        const Vector3 position(0.3F, -1.7F, 0.0F);
        const Quaternion rotation = Quaternion::AngleZ(33.0F);
        const Vector3 scale(0.8F, 0.8F, 1.0F);
        piece.transform().SetLocalPosition(position);
        piece.transform().SetLocalRotation(rotation);
        piece.transform().SetLocalScale(scale);
        makers[i](piece.transform());
        bool moved = false;
        // Seventy frames at 60 a second are about 1.17 s, enough for each effect in the table to
        // finish.
        for (int frame = 0; frame < 70; ++frame) {
            app.StepFrames(1);
            // Remembers a change seen in any frame. The final placement equals the first, so only
            // the frames in between can show that the effect did something.
            moved = moved || !SamePlacement(piece.transform(), position, rotation, scale);
        }
        EXPECT_TRUE(moved) << i;
        EXPECT_TRUE(SamePlacement(piece.transform(), position, rotation, scale)) << i;
    }
}

TEST(Tween, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    EngineTestApp app;
    GameObject& panel = GameObject::Create("Panel");
    GameObject& pointer = GameObject::Create("Pointer");
    Tween::MoveX(panel.transform(), 1.0F, 1.0F);
    Tween::MoveX(pointer.transform(), 1.0F, 1.0F).SetRealTime();
    app.StepFrames(6);
    // Six frames are 0.1 s, so the panel is caught in mid-move and a freeze can be told from a
    // tween that has not begun or has already ended.
    const float frozenAt = panel.transform().position().x;
    Time::SetTimeScale(0.0F);
    app.StepSeconds(1.0);
    EXPECT_EQ(panel.transform().position().x, frozenAt);
    // The real-time tween has had 1.1 s by now, past its one second, although game time stood
    // still.
    EXPECT_EQ(pointer.transform().position().x, 1.0F);
    Time::SetTimeScale(1.0F);
    // The panel used 0.1 s before the freeze and needs 0.9 s more, so one further second completes
    // it.
    app.StepSeconds(1.0);
    EXPECT_EQ(panel.transform().position().x, 1.0F);
}

TEST(Tween, DelayStartAndCompletionCallbacksComeInOrder) {
    EngineTestApp app;
    GameObject& star = GameObject::Create("Star");
    std::vector<std::string> calls;
    // Both callbacks capture by reference, so the list and the star must outlive the tween. Each
    // records the scale at the moment it is called; std::to_string prints six decimals, hence the
    // strings expected below.
    Tween::Scale(star.transform(), {2, 2, 1}, 0.5F)
        .SetDelay(0.5F)
        .OnStart([&] { calls.push_back("start " + std::to_string(star.transform().localScale().x)); })
        .OnComplete([&] { calls.push_back("complete " + std::to_string(star.transform().localScale().x)); });
    app.StepSeconds(0.4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(star.transform().localScale(), Vector3::One());
    // The total is now 1.1 s, past the delay and the duration together (0.5 + 0.5). The start
    // callback must still see scale 1, the completion callback the final 2.
    app.StepSeconds(0.7);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1.000000", "complete 2.000000"}));
}

TEST(Tween, RewindAndRestartReturnToTheStartValue) {
    EngineTestApp app;
    GameObject& hat = GameObject::Create("Hat");
    hat.transform().SetPosition({0, 5, 0});
    // Keeps the tween alive after it completes; otherwise there would be nothing left to rewind or
    // restart.
    Tween entrance = Tween::MoveY(hat.transform(), 0.0F, 0.5F).SetAutoKill(false);
    app.StepSeconds(1.0);
    EXPECT_EQ(hat.transform().position().y, 0.0F);
    ASSERT_TRUE(entrance.IsComplete());
    // The start value is back at once, with no frame stepped in between.
    entrance.Rewind();
    EXPECT_EQ(hat.transform().position().y, 5.0F);
    app.StepSeconds(0.5);
    EXPECT_EQ(hat.transform().position().y, 5.0F) << "a rewound tween waits";
    entrance.Restart();
    app.StepSeconds(1.0);
    EXPECT_EQ(hat.transform().position().y, 0.0F);
}

TEST(Tween, YoyoLoopsComeBack) {
    EngineTestApp app;
    GameObject& arrow = GameObject::Create("Arrow");
    // Two loops of half a second each: the first goes from 0 to 1, the second back from 1 to 0.
    Tween::LocalMoveX(arrow.transform(), 1.0F, 0.5F).SetEase(eEase::LINEAR).SetLoops(2, eLoopType::YOYO);
    app.StepSeconds(0.5);
    EXPECT_NEAR(arrow.transform().localPosition().x, 1.0F, 1e-4F);
    app.StepSeconds(0.5);
    EXPECT_NEAR(arrow.transform().localPosition().x, 0.0F, 1e-4F);
}

TEST(Tween, DiesWithItsTargetWithoutCallingBack) {
    EngineTestApp app;
    GameObject& coin = GameObject::Create("Coin");
    // The tween's target is the child, while the parent is what gets destroyed, so the tween has
    // to notice a loss further up the tree.
    GameObject& child = GameObject::Create("Shine", &coin);
    bool called = false;
    Tween tween = Tween::Rotate(child.transform(), {0, 0, 90}, 1.0F).OnComplete([&called] { called = true; });
    app.StepFrames(3);
    GameObject::Destroy(coin);
    // Checked before any frame is stepped: the tween dies with the Destroy call and does not wait
    // for the end of the frame.
    EXPECT_FALSE(tween.IsAlive());
    // Goes well past the one second the tween would have needed, so a completion callback would
    // have run by now.
    app.StepSeconds(1.5);
    EXPECT_FALSE(called);
    // A handle to a dead tween is safe to use.
    tween.SetEase(eEase::OUT_BOUNCE).SetDelay(1.0F).Restart();
    tween.Kill(true);
}

TEST(Tween, ColoursAndFadesGoThroughSetters) {
    EngineTestApp app;
    GameObject& square = GameObject::Create("Square");
    Color tint = Color::White();
    // The colour lives in a local variable, which the tween reaches only through these two
    // functions; they refer to it, so it must outlive the tweens.
    auto get = [&tint] { return tint; };
    auto set = [&tint](Color value) { tint = value; };
    Tween::To(square, get, set, Color{1, 0, 0, 1}, 0.5F);
    app.StepSeconds(0.5);
    EXPECT_EQ(tint, (Color{1, 0, 0, 1}));
    // Starts from the red left by the first tween and changes only alpha, which is why red and
    // green are compared exactly.
    Tween::Fade(square, get, set, 0.2F, 0.5F);
    app.StepSeconds(0.5);
    EXPECT_EQ(tint.r, 1.0F);
    EXPECT_EQ(tint.g, 0.0F);
    EXPECT_NEAR(tint.a, 0.2F, 1e-6F);
}

TEST(Tween, RoutineAwaitsTheCompletion) {
    EngineTestApp app;
    GameObject& piggy = GameObject::Create("Piggy");
    auto& waiter = piggy.AddComponent<TweenWaiter>();
    waiter.tween = Tween::LocalMoveY(piggy.transform(), 1.0F, 1.0F).SetEase(eEase::IN_OUT_QUART);
    // Short of the tween's one second, so the routine must still be suspended; the next step takes
    // the total to 1.1 s.
    app.StepSeconds(0.9);
    EXPECT_FALSE(waiter.resumed);
    app.StepSeconds(0.2);
    EXPECT_TRUE(waiter.resumed);
}

TEST(Tween, RotationTurnsTheShorterWay) {
    EngineTestApp app;
    GameObject& hand = GameObject::Create("Hand");
    hand.transform().SetEulerAngles({0, 0, -15});
    Tween::Rotate(hand.transform(), {0, 0, 0}, 1.0F).SetEase(eEase::LINEAR);
    app.StepSeconds(0.5);
    // Halfway from -15 to 0 is -7.5, which reads as 352.5 because the angle is reported between 0
    // and 360. The longer way round would pass through the opposite side.
    EXPECT_NEAR(hand.transform().eulerAngles().z, 352.5F, 1e-2F);
    app.StepSeconds(0.5);
    // The end angle may read as just above 0 or just below 360. Adding 180 and taking the
    // remainder brings both next to 180: 359.9995 becomes 179.9995.
    EXPECT_NEAR(std::fmod(hand.transform().eulerAngles().z + 180.0F, 360.0F), 180.0F, 1e-3F);
}
