#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/SortingLayer.h"

#include <memory>
#include <string>

class AnimationClip;
class Animator;
class AnimatorController;
class GameObject;
class SpriteRenderer;

// Building blocks of every scene's world, beside UiBuilder's interface pieces: objects placed
// in their parent, the pictures drawn on them, their animators and the clips that move them.
class WorldBuilder final {
public:
    // Pictures laid edge to edge are drawn this much longer and wider, in world units, than the
    // step between them: laid exactly edge to edge, rounding to whole pixels leaves thin lines
    // between them in the colour behind.
    static constexpr float kTileOverlap = 0.03F;
    static constexpr Vector2 TileSize(Vector2 step) { return {step.x + kTileOverlap, step.y + kTileOverlap}; }
    // The step between pictures drawn at a size made by TileSize.
    static constexpr Vector2 TileStep(Vector2 drawnSize) {
        return {drawnSize.x - kTileOverlap, drawnSize.y - kTileOverlap};
    }

    // A new object at a local position in its parent (the scene's root when there is none).
    static GameObject& AddObject(const std::string& name, GameObject* parent, Vector3 localPosition = {});
    // A picture of the given size in world units; an empty sprite draws nothing until set.
    static SpriteRenderer& AddSprite(GameObject& object, std::string sprite, Vector2 size,
                                     eSortingLayer layer = eSortingLayer::DEFAULT, int order = 0);
    static Animator& AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller);

    // How a slide covers its way over its time, from 0 to 1.
    using Ease = float (*)(float);
    // A clip that moves the object at `path` ("" for the animated object itself) from one local
    // position to another, sampled thirty times a second so that it follows the ease.
    static std::shared_ptr<AnimationClip> Slide(std::string name, const std::string& path, Vector3 from,
                                                Vector3 to, float seconds, Ease ease);
    // Slides that ease in and out.
    static std::shared_ptr<AnimationClip> Slide(std::string name, const std::string& path, Vector3 from,
                                                Vector3 to, float seconds);
    // A clip that holds the object at `path` at one local position.
    static std::shared_ptr<AnimationClip> Hold(std::string name, const std::string& path, Vector3 at);
};
