/*
 * Puts together the objects of a scene's world and the position clips that animate them. AddObject
 * makes the object, and AddSprite and AddAnimator attach a component to it and hand that back for
 * further changes. Slide and Hold return shared clips that stand apart from the objects and name
 * their target by path.
 */
#include "game/ui/WorldBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
constexpr float kSampleStep = 1.0F / 30.0F;
}  // namespace

GameObject& WorldBuilder::AddObject(const std::string& name, GameObject* parent, Vector3 localPosition) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(localPosition);
    return object;
}

SpriteRenderer& WorldBuilder::AddSprite(GameObject& object, std::string sprite, Vector2 size,
                                        eSortingLayer layer, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

Animator& WorldBuilder::AddAnimator(GameObject& object,
                                    std::shared_ptr<const AnimatorController> controller) {
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

std::shared_ptr<AnimationClip> WorldBuilder::Slide(std::string name, const std::string& path, Vector3 from,
                                                   Vector3 to, float seconds, Ease ease) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    std::vector<AnimationKey<Vector3>> keys;
    // Rounds to whole samples: half a second gives 15 steps and so 16 keys. A time that rounds to
    // 0, such as 0.01 s, still gets one step, which keeps the division below from dividing by
    // zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kSampleStep)));
    for (int step = 0; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        // Key times are evenly spaced and the ease bends only the positions. The last step has
        // part 1, so its key falls exactly at `seconds`.
        keys.push_back({part * seconds, Vector3::Lerp(from, to, ease(part))});
    }
    clip->Position(path, std::move(keys));
    return clip;
}

std::shared_ptr<AnimationClip> WorldBuilder::Slide(std::string name, const std::string& path, Vector3 from,
                                                   Vector3 to, float seconds) {
    // Passing an ease picks the six-argument overload, which does the sampling.
    return Slide(std::move(name), path, from, to, seconds, &Easing::InOutSine);
}

std::shared_ptr<AnimationClip> WorldBuilder::Hold(std::string name, const std::string& path, Vector3 at) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->Position(path, {{0.0F, at}});
    return clip;
}
