/*
 * Stores keyed tracks for a tree of objects and writes their values at a given time. The adding
 * methods sort their keys, skip empty lists and return the clip so that calls can be chained.
 * Apply uses the time as it is given, so looping or clamping has to be done beforehand with
 * WrapTime. Position, rotation, scale and tint are blended between keys, while picture and active
 * state jump.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace {
template <class T>
float LastTime(const std::vector<AnimationKey<T>>& keys) {
    return keys.empty() ? 0.0F : keys.back().time;
}

template <class T>
void SortByTime(std::vector<AnimationKey<T>>& keys) {
    // Stable, so keys with equal times keep the order given, and the later one wins from that time
    // on.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// The key in force at the time: the last one not after it (the first before any).
template <class T>
const AnimationKey<T>& StepKey(const std::vector<AnimationKey<T>>& keys, float time) {
    // With keys at 0, 0.1 and 0.2, time 0.15 finds 0.2 as the first later key and steps back to
    // 0.1. The list must not be empty.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationKey<T>& key) { return t < key.time; });
    return after == keys.begin() ? keys.front() : *(after - 1);
}

template <class T, class Lerp>
T Interpolate(const std::vector<AnimationKey<T>>& keys, float time, Lerp lerp) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimationKey<T>& key) { return t < key.time; });
    // Outside the keys the first or last value holds. Between keys at 0 and 2 with values 10 and
    // 20, time 0.5 gives the fraction 0.25 and so 12.5.
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const AnimationKey<T>& before = *(after - 1);
    const float span = after->time - before.time;
    return span > 0.0F ? lerp(before.value, after->value, (time - before.time) / span) : after->value;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, bool loop) : clipName(std::move(name)), looping(loop) {}

void AnimationClip::Add(Track track, float lastKeyTime) {
    // The clip lasts as long as its longest track; a shorter track holds its last value until
    // then.
    clipLength = std::max(clipLength, lastKeyTime);
    tracks.push_back(std::move(track));
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<AnimationKey<Vector3>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    // A Track has one key list per value type and fills just the one its property reads; Position
    // and Scale share the vector list.
    Add({eProperty::POSITION, std::move(path), keys, {}, {}, {}, {}}, LastTime(keys));
    return *this;
}

AnimationClip& AnimationClip::RotationZ(std::string path, std::vector<AnimationKey<float>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    Add({eProperty::ROTATION_Z, std::move(path), {}, keys, {}, {}, {}}, LastTime(keys));
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<AnimationKey<Vector3>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    Add({eProperty::SCALE, std::move(path), keys, {}, {}, {}, {}}, LastTime(keys));
    return *this;
}

AnimationClip& AnimationClip::Tint(std::string path, std::vector<AnimationKey<Color>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    Add({eProperty::TINT, std::move(path), {}, {}, keys, {}, {}}, LastTime(keys));
    return *this;
}

AnimationClip& AnimationClip::Picture(std::string path, std::vector<AnimationKey<std::string>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    // Read before the keys are moved away, as the moved-from list can no longer be relied on.
    const float last = LastTime(keys);
    Add({eProperty::PICTURE, std::move(path), {}, {}, {}, std::move(keys), {}}, last);
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<AnimationKey<bool>> keys) {
    if (keys.empty()) return *this;
    SortByTime(keys);
    Add({eProperty::ACTIVE, std::move(path), {}, {}, {}, {}, keys}, LastTime(keys));
    return *this;
}

float AnimationClip::WrapTime(float time, bool loopTime) const {
    // A clip whose keys all sit at 0 has no length, and fmod by 0 would give NaN.
    if (clipLength <= 0.0F) return 0.0F;
    if (!loopTime) return std::clamp(time, 0.0F, clipLength);
    // For a length of 2, time 5 becomes 1 and time 2 becomes 0, so a loop never lands on its end;
    // negative times become 0.
    const float wrapped = std::fmod(std::max(0.0F, time), clipLength);
    return wrapped;
}

void AnimationClip::Apply(GameObject& root, float time) const {
    for (const Track& track : tracks) {
        // An empty path means the root itself. A track whose path finds no child is skipped, and
        // the others still apply.
        GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        if (target != nullptr) ApplyTrack(track, *target, time);
    }
}

void AnimationClip::ApplyTrack(const Track& track, GameObject& target, float time) {
    Transform& placement = target.transform();
    switch (track.property) {
        case eProperty::POSITION:
            placement.SetLocalPosition(Interpolate(track.vectors, time, Vector3::Lerp));
            break;
        case eProperty::ROTATION_Z:
            // Angles blend as plain numbers, not the short way round: from 350 to 10 the value
            // falls through 180.
            placement.SetLocalRotation(Quaternion::AngleZ(
                Interpolate(track.numbers, time, [](float a, float b, float t) { return a + (b - a) * t; })));
            break;
        case eProperty::SCALE:
            placement.SetLocalScale(Interpolate(track.vectors, time, Vector3::Lerp));
            break;
        case eProperty::TINT:
            AnimationHooks::ApplyColor(target, Interpolate(track.colors, time, Color::Lerp));
            break;
        case eProperty::PICTURE:
            AnimationHooks::ApplyPicture(target, StepKey(track.pictures, time).value);
            break;
        case eProperty::ACTIVE:
            target.SetActive(StepKey(track.flags, time).value);
            break;
    }
}
