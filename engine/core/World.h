#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <optional>
#include <vector>

class Behaviour;
class EngineSystem;

// Owns every object and runs the frame. Objects created while a scene or template is
// being built get their components created only when the build is complete, so that
// OnCreate sees every field the builder set.
class World final {
public:
    // One frame: see the order in engine/core/Behaviour.h.
    static void Tick(float unscaledDelta);

    static void AddSystem(EngineSystem& system);
    static const std::vector<EngineSystem*>& Systems();

    // Real seconds from now until the next frame that something scheduled needs: a routine's
    // or a delayed call's wait, a timed destroy, what a system or a behaviour expects; 0 when
    // something changes every frame, none when only input can change anything. A window
    // resting on a still screen sleeps until then.
    static std::optional<double> SecondsUntilDue();

    // While at least one scope is open, new components wait for the scope to close.
    class ConstructionScope final {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    static const std::vector<std::unique_ptr<GameObject>>& Roots();
    // Changes whenever a component is added or destroyed or an object changes parent, so
    // that what is looked up by type along the hierarchy can be kept until it does.
    static long HierarchyVersion();
    // Destroys every object that is not kept across loads, at once.
    static void ClearScene();
    // Calls OnApplicationQuit on every active behaviour.
    static void NotifyQuit();
    // Destroys every object, kept across loads or not, through its hooks.
    static void DestroyAll();

private:
    friend class GameObject;
    friend class Component;

    static void AddRoot(std::unique_ptr<GameObject> object);
    static void ComponentAdded(Component& component);
    static void ActivationChanged(GameObject& object, bool wasActive);
    static void EnabledChanged(Component& component);
    static void Bring(Component& component);
    static void Sleep(Component& component);
    static void MarkDestroyed(GameObject& object);
    static void MarkDestroyed(Component& component);
    static void ScheduleDestroy(GameObject& object, float delaySeconds);
    static void RunStarts();
    static void RunFixedSteps();
    static void ForEachBehaviour(void (Behaviour::*hook)());
    static void ProcessDestroys();
    static void Release(Component& component);
    static std::unique_ptr<GameObject> Detach(GameObject& object);
};
