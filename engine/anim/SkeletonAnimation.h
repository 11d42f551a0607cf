#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// A character made of child sprites that plays named animations on numbered tracks; a
// higher track poses over a lower one. Updated with the Animators, in scaled time.
class SkeletonAnimation final : public Component {
public:
    // The character's animations, by their clips' names.
    void AddAnimation(std::shared_ptr<const AnimationClip> clip);
    bool HasAnimation(std::string_view name) const;

    // Plays the named animation from its start; an unknown name is logged and changes nothing.
    bool SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    // The animation on track 0, or an empty text.
    const std::string& AnimationName() const;
    float TrackTime(int track) const;
    void SetTimeScale(float scale) { timeScale = scale; }

    // Called each time an animation reaches its end (every round when it loops).
    void SetCompleteCallback(std::function<void(const std::string& animation)> callback) {
        onComplete = std::move(callback);
    }

    // Engine only.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
        float time = 0.0F;
        bool ended = false;
    };

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> animations;
    std::map<int, Entry> tracks;
    std::function<void(const std::string&)> onComplete;
    float timeScale = 1.0F;
    bool registered = false;
};
