/*
 * Keeps a library of clips by name and a set of numbered tracks that play them. SetAnimation puts
 * a clip on a track and poses it at once; Advance then moves each track's time, poses its clip and
 * reports completed rounds through the callback. Tracks share ownership of their clips, so
 * replacing a clip in the library does not disturb one that is playing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>
#include <vector>

void SkeletonAnimation::AddAnimation(std::shared_ptr<const AnimationClip> clip) {
    if (clip) animations[clip->name()] = std::move(clip);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return animations.contains(name); }

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const auto found = animations.find(name);
    if (found == animations.end()) {
        Log::Error("Skeleton " + gameObject().name() + " has no animation " + std::string(name));
        return false;
    }
    // Replaces the whole entry, so setting the same animation again restarts it and lets it report
    // its end anew.
    tracks[track] = {found->second, loop, 0.0F, false};
    found->second->Apply(gameObject(), 0.0F);
    return true;
}

// The objects keep the pose last applied; nothing is restored.
void SkeletonAnimation::ClearTrack(int track) { tracks.erase(track); }

const std::string& SkeletonAnimation::AnimationName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    const auto found = tracks.find(0);
    return found != tracks.end() ? found->second.clip->name() : kNone;
}

float SkeletonAnimation::TrackTime(int track) const {
    const auto found = tracks.find(track);
    return found != tracks.end() ? found->second.time : 0.0F;
}

void SkeletonAnimation::Advance(float dt) {
    // Names are copied and reported after the loop, so a callback may replace or clear tracks
    // without upsetting the iteration.
    std::vector<std::string> completed;
    // The map iterates in ascending track order, which lets a higher track overwrite what a lower
    // one has set.
    for (auto& [index, entry] : tracks) {
        const float length = entry.clip->length();
        const float before = entry.time;
        entry.time += dt * timeScale;
        if (entry.loop && length > 0.0F) {
            // Counts the clip ends crossed in this step: going from 0.4 to 1.1 with a length of
            // 0.5 gives 2 - 0 = 2 rounds, so a long frame reports both.
            const auto rounds =
                static_cast<int>(std::floor(entry.time / length) - std::floor(before / length));
            for (int i = 0; i < rounds; ++i) completed.push_back(entry.clip->name());
        } else if (!entry.ended && entry.time >= length) {
            // Reports the end once; the entry stays on its track, held at the end, until it is
            // replaced or cleared. A looping clip of zero length also ends here.
            entry.ended = true;
            completed.push_back(entry.clip->name());
        }
        entry.clip->Apply(gameObject(), entry.clip->WrapTime(entry.time, entry.loop));
    }
    // After posing: a callback may set the next animation.
    if (onComplete) {
        for (const std::string& name : completed) onComplete(name);
    }
}

void SkeletonAnimation::OnEnable() {
    if (!registered) AnimationSystem::Instance().Add(*this);
    registered = true;
}

void SkeletonAnimation::OnDisable() {
    if (registered) AnimationSystem::Instance().Remove(*this);
    registered = false;
}

// Ensures the system's list keeps no pointer to a destroyed component.
void SkeletonAnimation::OnDestroy() { OnDisable(); }
