#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <utility>

class GameObject;
class Transform;

enum class eLoopType { RESTART, YOYO };

// A timed change of one value, bound to a target object and killed with it. The value at
// the start is taken when the tween starts (after its delay); where two tweens drive one
// value, the one started later wins. Tweens run after routines and delayed calls, in scaled
// time unless set to real time, so a time scale of 0 freezes them.
//
//   Tween::MoveY(hat.transform(), 1.0F, 0.5F).SetEase(eEase::OUT_SINE).OnComplete([] { ... });
//   co_await Tween::Scale(star, Vector3::One(), 0.3F).WaitForCompletion();
//
// A Tween is a handle: every call on it does nothing once the tween is gone.
class Tween final {
public:
    Tween() = default;

    // World position, or local with the Local variants; single axes leave the others free
    // for other tweens.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween LocalMoveZ(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    // Euler angles in degrees, each axis turned the shorter way round.
    static Tween Rotate(Transform& transform, Vector3 endDegrees, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 endDegrees, float duration);

    // Punches and shakes move the local value away and back; they end exactly at the start.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0F);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0F);
    static Tween PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1.0F);
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0F, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90.0F, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees,
                               int vibrato = 10, float randomness = 90.0F, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato = 10,
                               float randomness = 90.0F, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0F, bool fadeOut = true);

    // Any value reached through a getter and a setter (colours of sprites and images,
    // opacity of groups), bound to the object that owns it.
    static Tween To(GameObject& target, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(GameObject& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    Vector2 end, float duration);
    static Tween To(GameObject& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 end, float duration);
    static Tween To(GameObject& target, std::function<Color()> getter, std::function<void(Color)> setter,
                    Color end, float duration);
    // Changes only the alpha of a colour.
    static Tween Fade(GameObject& target, std::function<Color()> getter, std::function<void(Color)> setter,
                      float endAlpha, float duration);
    // Changes nothing: a timer that calls back, bound to its object.
    static Tween Wait(GameObject& target, float duration);

    // Kills every tween of the object; with complete, each first jumps to its end.
    static int KillAll(const GameObject& target, bool complete = false);

    Tween& SetEase(eEase ease);
    Tween& SetDelay(float seconds);
    // -1 loops for ever.
    Tween& SetLoops(int loops, eLoopType type = eLoopType::RESTART);
    // Real time goes on while the game is paused.
    Tween& SetRealTime(bool realTime = true);
    // A tween kept after it completes can be rewound and restarted.
    Tween& SetAutoKill(bool autoKill);
    // A motion that only decorates (a bob, a drift), which a window may step at a lower rate
    // where the eye cannot tell (TweenSystem::SetAmbientStepsPerSecond). With levels, only
    // so many values across its range are worth showing (a bob of 15 pixels: 15), and a step
    // comes only when the value reaches another.
    Tween& SetAmbient(int levels = 0);
    // Called once, when the tween starts after its delay.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Back to the start value and the start of the delay, paused.
    void Rewind();
    // Back to the start value and the start of the delay, playing.
    void Restart();
    // Jumps to the end value and completes.
    void Complete();
    void Kill(bool complete = false);

    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

    // For `co_await`: resumes the routine once the tween has completed or died.
    WaitAwaiter WaitForCompletion() const;

private:
    friend class TweenSystem;
    explicit Tween(int tweenId) : id(tweenId) {}

    int id = 0;
};
