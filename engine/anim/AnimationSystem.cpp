/*
 * Keeps plain pointers to the registered animators and skeletons and moves them on once per pass,
 * all animators before any skeleton. Removal blanks a slot and the end of the pass sweeps the
 * blanks out, so either list can change while it is being walked.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
EngineState<AnimationSystem> animation;
}  // namespace

AnimationSystem& AnimationSystem::Instance() { return *animation; }

void AnimationSystem::AfterRoutines() {
    // Entries that leave during the pass are blanked, and those that join wait a frame.
    const std::size_t animatorCount = animators.size();
    // By index, not iterator: an Advance that registers another animator may reallocate the
    // vector.
    for (std::size_t i = 0; i < animatorCount; ++i) {
        if (Animator* animator = animators[i]) {
            animator->Advance(animator->IsRealTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
    }
    const std::size_t skeletonCount = skeletons.size();
    for (std::size_t i = 0; i < skeletonCount; ++i) {
        if (SkeletonAnimation* skeleton = skeletons[i]) skeleton->Advance(Time::DeltaTime());
    }
    std::erase(animators, nullptr);
    std::erase(skeletons, nullptr);
}

// Zero while something moves, otherwise nothing. An animator at speed 0 does not count, nor does a
// scaled one while time is halted; a registered skeleton counts whenever time runs, even with no
// track playing.
std::optional<double> AnimationSystem::SecondsUntilDue() const {
    const bool animating = std::any_of(animators.begin(), animators.end(), [](const Animator* animator) {
        return animator != nullptr && animator->speed() != 0.0F &&
               (animator->IsRealTime() || Time::TimeScale() > 0.0F);
    });
    const bool posing = Time::TimeScale() > 0.0F &&
                        std::any_of(skeletons.begin(), skeletons.end(),
                                    [](const SkeletonAnimation* skeleton) { return skeleton != nullptr; });
    if (animating || posing) return 0.0;
    return std::nullopt;
}

void AnimationSystem::Add(Animator& animator) { animators.push_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
    std::replace(animators.begin(), animators.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationSystem::Add(SkeletonAnimation& skeleton) { skeletons.push_back(&skeleton); }

void AnimationSystem::Remove(SkeletonAnimation& skeleton) {
    std::replace(skeletons.begin(), skeletons.end(), &skeleton, static_cast<SkeletonAnimation*>(nullptr));
}
