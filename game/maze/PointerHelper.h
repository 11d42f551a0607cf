#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class Animator;
class CanvasGroup;

// The tutorial hand of level 1: shortly after the pig is placed it appears on the pig and
// taps, then goes away. On any other level it removes itself at once.
class PointerHelper final : public Behaviour {
public:
    static constexpr float kWaitForPig = 1.55F;
    static constexpr float kWaitBeforeShowing = 0.55F;
    static constexpr float kShownSeconds = 2.5F;

    Animator* animator = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Vector3 target;

    void OnCreate() override;
    void OnStart() override;

private:
    Routine ShowOnPig();
};
