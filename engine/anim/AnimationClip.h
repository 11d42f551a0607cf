#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

class GameObject;

template <class T>
struct AnimationKey {
    float time = 0.0F;
    T value{};
};

// Keyframe tracks over time, each on the animated object itself (empty path) or on a child
// reached by its '/'-separated path. Placement and colour are interpolated between keys;
// pictures and activation switch at each key.
//
//   auto walk = std::make_shared<AnimationClip>("walk", true);
//   walk->Position("Legs", {{0.0F, {0, 0, 0}}, {0.25F, {0, 0.1F, 0}}, {0.5F, {0, 0, 0}}})
//       .Picture("", {{0.0F, "Players/PigSide1"}, {0.25F, "Players/PigSide2"}});
class AnimationClip final {
public:
    explicit AnimationClip(std::string name, bool loop = false);

    // Local position, local turn about the screen axis in degrees, local scale.
    AnimationClip& Position(std::string path, std::vector<AnimationKey<Vector3>> keys);
    AnimationClip& RotationZ(std::string path, std::vector<AnimationKey<float>> keys);
    AnimationClip& Scale(std::string path, std::vector<AnimationKey<Vector3>> keys);
    AnimationClip& Tint(std::string path, std::vector<AnimationKey<Color>> keys);
    // Sprite paths, set through AnimationHooks.
    AnimationClip& Picture(std::string path, std::vector<AnimationKey<std::string>> keys);
    AnimationClip& Active(std::string path, std::vector<AnimationKey<bool>> keys);

    const std::string& name() const { return clipName; }
    bool loop() const { return looping; }
    // The time of the last key.
    float length() const { return clipLength; }
    // Time within the clip: wrapped when looping, else held at the end.
    float WrapTime(float time, bool looping) const;

    // Sets every track's value at the time (already within the clip) on root and its children.
    void Apply(GameObject& root, float time) const;

private:
    enum class eProperty { POSITION, ROTATION_Z, SCALE, TINT, PICTURE, ACTIVE };
    struct Track {
        eProperty property = eProperty::POSITION;
        std::string path;
        std::vector<AnimationKey<Vector3>> vectors;
        std::vector<AnimationKey<float>> numbers;
        std::vector<AnimationKey<Color>> colors;
        std::vector<AnimationKey<std::string>> pictures;
        std::vector<AnimationKey<bool>> flags;
    };
    void Add(Track track, float lastKeyTime);
    static void ApplyTrack(const Track& track, GameObject& target, float time);

    std::string clipName;
    bool looping;
    float clipLength = 0.0F;
    std::vector<Track> tracks;
};
