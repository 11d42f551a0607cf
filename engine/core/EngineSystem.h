#pragma once

#include <optional>

class GameObject;

// A part of the engine that the frame calls at fixed points (physics, tweens, drawing,
// sound). Systems are registered once, in the order they run.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // First in every frame, after the clock moves (input turns its queued events into the
    // frame's state here).
    virtual void FrameStart() {}
    // After the behaviours' FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After the fixed steps, before the behaviours' Update (the interface reads pointers here).
    virtual void BeforeUpdate() {}
    // After routines and delayed calls.
    virtual void AfterRoutines() {}
    // After LateUpdate: visibility, then drawing.
    virtual void AfterLateUpdate() {}
    // At once when Destroy is called on the object (its subtree included).
    virtual void ObjectDestroying(GameObject& /*object*/) {}
    // Before the objects of a scene are destroyed by a scene load.
    virtual void SceneUnloading() {}
    // Real seconds from now until the system next changes something of its own accord: 0
    // while it changes something every frame, none while it waits for nothing.
    virtual std::optional<double> SecondsUntilDue() const { return std::nullopt; }
};
