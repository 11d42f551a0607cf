#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

// The entrance of one hat (or of the hat's front part): a kept tween that fades the
// object's sprite in and brings it from an offset to where the scene placed it. Built
// paused on creation; MoveHatsInPosition rewinds and plays it.
class Game2MagicianHatEntrance final : public Behaviour {
public:
    // Where the object starts, from its place in the scene, in its parent's units.
    Vector3 startOffset;
    float duration = 1.0F;
    float delay = 0.0F;
    eEase ease = eEase::OUT_BOUNCE;

    void OnCreate() override;
    // Back to the start, then playing.
    void Restart();

    const Tween& tween() const { return entrance; }

private:
    void Apply(float progress);

    Vector3 restPosition;
    Tween entrance;
};
