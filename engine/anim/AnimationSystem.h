#pragma once

#include "engine/core/EngineSystem.h"

#include <vector>

class Animator;
class SkeletonAnimation;

template <typename T>
class EngineState;

// Advances every enabled Animator and SkeletonAnimation once a frame, after the tweens.
class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Instance();

    void AfterRoutines() override;
    // Every frame while anything animates: a state may end at any frame of its clip.
    std::optional<double> SecondsUntilDue() const override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    void Remove(SkeletonAnimation& skeleton);

private:
    friend class EngineState<AnimationSystem>;
    AnimationSystem() = default;

    std::vector<Animator*> animators;
    std::vector<SkeletonAnimation*> skeletons;
};
