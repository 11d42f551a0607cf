/*
 * Turns requests to move, turn, scale, recolour or simply wait into drivers handed to the tween
 * system. A driver has two halves: capture reads the start value into shared storage, and apply
 * writes the value for a given progress. Plain values, single axes, rotations and punch or shake
 * paths each have a builder below, and the public factories only choose the getter, setter and
 * space. The methods on an existing tween look its state up by id on each call, so one whose state
 * is no longer found changes nothing and reads as not alive, not playing and not complete.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/ShakePath.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Overloads let the value template pick the right blend by type. The float one does not clamp:
// from 0 to 10, a t of 1.2 gives 12.
float LerpOf(float a, float b, float t) { return a + (b - a) * t; }
Vector2 LerpOf(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
Vector3 LerpOf(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
Color LerpOf(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
Tween ValueTween(GameObject& target, std::function<T()> getter, std::function<void(T)> setter, T end,
                 float duration) {
    // Shared because capture writes it and apply reads it from separate closures, which may also
    // be copied. The end value, by contrast, is fixed when the tween is made.
    auto start = std::make_shared<T>();
    TweenSystem::Driver driver;
    driver.capture = [getter = std::move(getter), start] { *start = getter(); };
    driver.apply = [setter = std::move(setter), start, end](float t) { setter(LerpOf(*start, end, t)); };
    return TweenSystem::Instance().Add(target, std::move(driver), duration, kDefaultEase);
}

// One axis of a placement, read and written with the other axes as they are at that moment.
Tween AxisTween(Transform& transform, int axis, bool local, float end, float duration) {
    // The transform is held by reference here and in the other builders, so it must outlive every
    // call to the driver.
    auto read = [&transform, local] { return local ? transform.localPosition() : transform.position(); };
    auto get = [read, axis] {
        const Vector3 value = read();
        return axis == 0 ? value.x : axis == 1 ? value.y : value.z;
    };
    // Rereading the whole vector on each write lets an x tween and a y tween run on the same
    // transform without undoing each other.
    auto set = [&transform, read, axis, local](float coordinate) {
        Vector3 value = read();
        (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = coordinate;
        if (local) {
            transform.SetLocalPosition(value);
        } else {
            transform.SetPosition(value);
        }
    };
    return ValueTween<float>(transform.gameObject(), get, set, end, duration);
}

// The signed turn in degrees, above -180 and up to 180. From 350 to 10, the difference of -340
// becomes 20; from 10 to 350, 340 becomes -20. The remainder lies strictly between -360 and 360,
// so one correction is enough, and an exact half turn comes out as +180.
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0F);
    if (turn > 180.0F) turn -= 360.0F;
    if (turn <= -180.0F) turn += 360.0F;
    return turn;
}

// Each axis takes its own shortest way, so whole circles are dropped: going from 0 to 360 degrees
// does not turn at all.
Tween RotationTween(Transform& transform, Vector3 endDegrees, float duration, bool local) {
    auto start = std::make_shared<Vector3>();
    auto turn = std::make_shared<Vector3>();
    TweenSystem::Driver driver;
    // The turn depends on the angles found at the start, so it is worked out here and not when the
    // tween is made.
    driver.capture = [&transform, start, turn, endDegrees, local] {
        *start = local ? transform.localEulerAngles() : transform.eulerAngles();
        *turn = {ShortestTurn(start->x, endDegrees.x), ShortestTurn(start->y, endDegrees.y),
                 ShortestTurn(start->z, endDegrees.z)};
    };
    driver.apply = [&transform, start, turn, local](float t) {
        // Rebuilt from the stored start each time rather than added to the current rotation, so
        // errors do not pile up and progress may also run backwards.
        const Quaternion rotation = Quaternion::Euler(*start + *turn * t);
        if (local) {
            transform.SetLocalRotation(rotation);
        } else {
            transform.SetRotation(rotation);
        }
    };
    return TweenSystem::Instance().Add(transform.gameObject(), std::move(driver), duration, kDefaultEase);
}

enum class eChannel { POSITION, ROTATION, SCALE };

// Offsets along a path of punch or shake moments, added to the local value at the start.
Tween PathTween(Transform& transform, eChannel channel, std::vector<Vector3> offsets, float duration) {
    // The offsets are settled before the tween is added, so replaying it follows the same path,
    // random jolts included.
    auto path = std::make_shared<std::vector<Vector3>>(std::move(offsets));
    auto startVector = std::make_shared<Vector3>();
    auto startRotation = std::make_shared<Quaternion>();
    TweenSystem::Driver driver;
    // Both values are read whatever the channel; apply uses the one that fits.
    driver.capture = [&transform, channel, startVector, startRotation] {
        *startVector = channel == eChannel::SCALE ? transform.localScale() : transform.localPosition();
        *startRotation = transform.localRotation();
    };
    driver.apply = [&transform, channel, path, startVector, startRotation](float t) {
        const Vector3 offset = ShakePath::Evaluate(*path, t);
        switch (channel) {
            case eChannel::POSITION:
                transform.SetLocalPosition(*startVector + offset);
                break;
            case eChannel::ROTATION:
                // Rotations combine by multiplication, not addition; a zero offset leaves the
                // start rotation as it was.
                transform.SetLocalRotation(*startRotation * Quaternion::Euler(offset));
                break;
            case eChannel::SCALE:
                transform.SetLocalScale(*startVector + offset);
                break;
        }
    };
    // Linear, because the offsets are evenly spaced in time and already carry their own decay; the
    // default easing would crowd the swings towards one end.
    Tween tween =
        TweenSystem::Instance().Add(transform.gameObject(), std::move(driver), duration, eEase::LINEAR);
    return tween;
}
}  // namespace

// Both ends are world positions, so a parent that moves meanwhile does not shift the path.
Tween Tween::Move(Transform& transform, Vector3 end, float duration) {
    return ValueTween<Vector3>(
        transform.gameObject(), [&transform] { return transform.position(); },
        [&transform](Vector3 value) { transform.SetPosition(value); }, end, duration);
}

// Holds the world x only; the world y and z are written back as they are found at each step.
Tween Tween::MoveX(Transform& transform, float end, float duration) {
    return AxisTween(transform, 0, false, end, duration);
}

Tween Tween::MoveY(Transform& transform, float end, float duration) {
    return AxisTween(transform, 1, false, end, duration);
}

Tween Tween::MoveZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, 2, false, end, duration);
}

// Measured against the parent, so the object still follows a parent that moves.
Tween Tween::LocalMove(Transform& transform, Vector3 end, float duration) {
    return ValueTween<Vector3>(
        transform.gameObject(), [&transform] { return transform.localPosition(); },
        [&transform](Vector3 value) { transform.SetLocalPosition(value); }, end, duration);
}

Tween Tween::LocalMoveX(Transform& transform, float end, float duration) {
    return AxisTween(transform, 0, true, end, duration);
}

Tween Tween::LocalMoveY(Transform& transform, float end, float duration) {
    return AxisTween(transform, 1, true, end, duration);
}

Tween Tween::LocalMoveZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, 2, true, end, duration);
}

Tween Tween::Scale(Transform& transform, Vector3 end, float duration) {
    return ValueTween<Vector3>(
        transform.gameObject(), [&transform] { return transform.localScale(); },
        [&transform](Vector3 value) { transform.SetLocalScale(value); }, end, duration);
}

// World angles on both sides, taking the shortest turn on each axis.
Tween Tween::Rotate(Transform& transform, Vector3 endDegrees, float duration) {
    return RotationTween(transform, endDegrees, duration, false);
}

Tween Tween::LocalRotate(Transform& transform, Vector3 endDegrees, float duration) {
    return RotationTween(transform, endDegrees, duration, true);
}

Tween Tween::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    return PathTween(transform, eChannel::POSITION, ShakePath::Punch(punch, duration, vibrato, elasticity),
                     duration);
}

Tween Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PathTween(transform, eChannel::SCALE, ShakePath::Punch(punch, duration, vibrato, elasticity),
                     duration);
}

Tween Tween::PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato,
                           float elasticity) {
    return PathTween(transform, eChannel::ROTATION,
                     ShakePath::Punch(punchDegrees, duration, vibrato, elasticity), duration);
}

Tween Tween::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return PathTween(transform, eChannel::POSITION,
                     ShakePath::Shake(strength, duration, vibrato, randomness, fadeOut), duration);
}

// Leaves depth alone by giving z a strength of 0, which makes every z offset 0.
Tween Tween::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    // A flat game: a single strength shakes in the plane of the screen.
    return ShakePosition(transform, duration, Vector3(strength, strength, 0.0F), vibrato, randomness,
                         fadeOut);
}

Tween Tween::ShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato,
                           float randomness, bool fadeOut) {
    return PathTween(transform, eChannel::ROTATION,
                     ShakePath::Shake(strengthDegrees, duration, vibrato, randomness, fadeOut), duration);
}

// Unlike the single-strength position shake, this one spreads the strength over all three axes.
Tween Tween::ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato,
                           float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3::One() * strengthDegrees, vibrato, randomness, fadeOut);
}

Tween Tween::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return PathTween(transform, eChannel::SCALE,
                     ShakePath::Shake(strength, duration, vibrato, randomness, fadeOut), duration);
}

Tween Tween::To(GameObject& target, std::function<float()> getter, std::function<void(float)> setter,
                float end, float duration) {
    return ValueTween<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(GameObject& target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                Vector2 end, float duration) {
    return ValueTween<Vector2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(GameObject& target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                Vector3 end, float duration) {
    return ValueTween<Vector3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tween::To(GameObject& target, std::function<Color()> getter, std::function<void(Color)> setter,
                Color end, float duration) {
    return ValueTween<Color>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tween::Fade(GameObject& target, std::function<Color()> getter, std::function<void(Color)> setter,
                  float endAlpha, float duration) {
    // The getter is copied here because the next closure takes the original by move; swapping the
    // two would leave this one with an emptied getter.
    auto alphaGetter = [getter] { return getter().a; };
    auto alphaSetter = [getter = std::move(getter), setter = std::move(setter)](float alpha) {
        // Reading the colour afresh and replacing only its alpha keeps changes made to red, green
        // and blue during the fade.
        Color colour = getter();
        colour.a = alpha;
        setter(colour);
    };
    return ValueTween<float>(target, alphaGetter, alphaSetter, endAlpha, duration);
}

// An empty driver: nothing is read or written, and the tween only takes up time, for its callbacks
// or for something waiting on it.
Tween Tween::Wait(GameObject& target, float duration) {
    return TweenSystem::Instance().Add(target, {}, duration, eEase::LINEAR);
}

int Tween::KillAll(const GameObject& target, bool complete) {
    return TweenSystem::Instance().KillAll(target, complete);
}

Tween& Tween::SetEase(eEase ease) {
    if (auto* state = TweenSystem::Instance().Find(id)) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    if (auto* state = TweenSystem::Instance().Find(id)) state->delay = std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, eLoopType type) {
    if (auto* state = TweenSystem::Instance().Find(id)) {
        // Any negative count is stored as -1 and 0 is raised to 1, so -3 becomes -1 and 5 stays 5.
        state->loops = loops < 0 ? -1 : std::max(1, loops);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (auto* state = TweenSystem::Instance().Find(id)) state->realTime = realTime;
    return *this;
}

Tween& Tween::SetAmbient(int levels) {
    if (auto* state = TweenSystem::Instance().Find(id)) {
        state->ambient = true;
        // A negative number of levels is stored as 0.
        state->ambientLevels = std::max(0, levels);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* state = TweenSystem::Instance().Find(id)) state->autoKill = autoKill;
    return *this;
}

// Holds one callback: a second call replaces the first. The same goes for the completion callback.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* state = TweenSystem::Instance().Find(id)) state->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* state = TweenSystem::Instance().Find(id)) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto* state = TweenSystem::Instance().Find(id)) state->playing = false;
}

void Tween::Play() {
    // A completed tween is left as it is; Play only resumes one that has not finished.
    if (auto* state = TweenSystem::Instance().Find(id); state != nullptr && !state->complete)
        state->playing = true;
}

void Tween::Rewind() {
    if (auto* state = TweenSystem::Instance().Find(id)) TweenSystem::Instance().Rewind(*state);
}

void Tween::Restart() {
    if (auto* state = TweenSystem::Instance().Find(id)) TweenSystem::Instance().Restart(*state);
}

void Tween::Complete() {
    if (auto* state = TweenSystem::Instance().Find(id)) TweenSystem::Instance().Complete(*state);
}

void Tween::Kill(bool complete) {
    TweenSystem& system = TweenSystem::Instance();
    auto* state = system.Find(id);
    if (state == nullptr) return;
    // Completion comes first, as it needs the state that the kill then gives up.
    if (complete) system.Complete(*state);
    system.Kill(*state);
}

bool Tween::IsAlive() const { return TweenSystem::Instance().Find(id) != nullptr; }

// False for a paused, completed or vanished tween alike; IsAlive tells the last case apart.
bool Tween::IsPlaying() const {
    const auto* state = TweenSystem::Instance().Find(id);
    return state != nullptr && state->playing && !state->complete;
}

// A tween that is gone gives false here, even if it completed before it went, so a loop polling
// this alone could run on forever. WaitForCompletion also ends when the tween disappears.
bool Tween::IsComplete() const {
    const auto* state = TweenSystem::Instance().Find(id);
    return state != nullptr && state->complete;
}

WaitAwaiter Tween::WaitForCompletion() const {
    // The id is copied so that the condition does not depend on this handle, which may be a
    // temporary that is gone before the wait ends.
    const int tweenId = id;
    return WaitUntil([tweenId] {
        const auto* state = TweenSystem::Instance().Find(tweenId);
        // A missing state counts as finished, otherwise killing the tween would leave the waiting
        // routine stuck.
        return state == nullptr || state->complete;
    });
}
