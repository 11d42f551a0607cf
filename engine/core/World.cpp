/*
 * Keeps the live objects and moves them through creation, enabling, start, per-frame hooks and
 * destruction, all on one shared WorldState. New components arrive through ComponentAdded and pass
 * through Bring, at once or when the outermost ConstructionScope closes, and behaviours then wait
 * in the start queue for RunStarts. Tick drives the frame in a fixed order, with systems called
 * between the behaviour passes. Destroying only marks and queues; ProcessDestroys later runs the
 * closing hooks, drops the world's pointers and frees the memory, so it must stay outside the
 * passes over behaviours.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
// The pointer does not own the object. It turns null once the destroy has fired, and
// ProcessDestroys removes the entry if the object goes earlier by another way.
struct TimedDestroy {
    GameObject* object = nullptr;
    double dueTime = 0.0;
};

// Only roots owns anything; the other lists hold plain pointers, which Release and ProcessDestroys
// must clear before the memory goes.
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> roots;
    // Slots of released behaviours become null and are squeezed out at the end of ProcessDestroys.
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> startQueue;
    std::vector<Component*> awaitingConstruction;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<TimedDestroy> timedDestroys;
    std::vector<EngineSystem*> systems;
    int constructionDepth = 0;
    long hierarchyVersion = 0;
    // Time not yet used up by fixed steps. It can dip slightly below zero, because kStepSlack lets
    // a step run a hair early.
    double fixedAccumulator = 0.0;
};
EngineState<WorldState> world;

// Fixed steps are counted with a little slack so that three frames of 1/60 s reliably
// hold two and a half steps, whatever the rounding of the sum.
constexpr double kStepSlack = 1e-6;
}  // namespace

void World::Tick(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    for (EngineSystem* system : world->systems) system->FrameStart();
    // Starts come before the fixed steps and updates, because ForEachBehaviour skips whatever has
    // not started. A behaviour enabled during Update therefore gets its OnStart in the next frame.
    RunStarts();
    RunFixedSteps();
    for (EngineSystem* system : world->systems) system->BeforeUpdate();
    ForEachBehaviour(&Behaviour::Update);
    RoutineScheduler::ResumeReady();
    DelayedCalls::RunDue();
    for (EngineSystem* system : world->systems) system->AfterRoutines();
    ForEachBehaviour(&Behaviour::LateUpdate);
    for (EngineSystem* system : world->systems) system->AfterLateUpdate();
    // Objects destroyed during the hooks above stay in memory until here, so pointers to them hold
    // for the rest of the passes.
    ProcessDestroys();
    SceneManager::ProcessPendingLoad();
}

namespace {
// An empty other means no deadline and changes nothing: 2.0 with 0.5 gives 0.5, while 2.0 with
// none stays 2.0.
void Sooner(std::optional<double>& soonest, std::optional<double> other) {
    if (other && (!soonest || *other < *soonest)) soonest = other;
}
}  // namespace

std::optional<double> World::SecondsUntilDue() {
    // Behaviours waiting to start (a scene just loaded) start in the next frame.
    if (!world->startQueue.empty()) return 0.0;
    std::optional<double> soonest = Time::SecondsToExpectedChange();
    Sooner(soonest, RoutineScheduler::SecondsUntilDue());
    Sooner(soonest, DelayedCalls::SecondsUntilDue());
    for (const TimedDestroy& timed : world->timedDestroys) {
        if (timed.object != nullptr) Sooner(soonest, Time::RealSecondsUntil(timed.dueTime));
    }
    for (const EngineSystem* system : world->systems) Sooner(soonest, system->SecondsUntilDue());
    return soonest;
}

void World::AddSystem(EngineSystem& system) {
    // Adding a system twice has no effect, so its hooks run once per pass. Only the address is
    // kept, so the system must outlive its use here. Do not add one from inside a system hook:
    // growing the vector would invalidate the loops over it.
    if (std::find(world->systems.begin(), world->systems.end(), &system) == world->systems.end())
        world->systems.push_back(&system);
}

const std::vector<EngineSystem*>& World::Systems() { return world->systems; }

const std::vector<std::unique_ptr<GameObject>>& World::Roots() { return world->roots; }

World::ConstructionScope::ConstructionScope() { ++world->constructionDepth; }

// Only the outermost scope does the work. If an OnCreate opens and closes a scope of its own
// during this pass, that inner scope walks the whole list and clears it; the outer loop then ends,
// and the created flag prevents a second OnCreate.
World::ConstructionScope::~ConstructionScope() {
    if (--world->constructionDepth > 0) return;
    // Components created by OnCreate of others join the same pass.
    for (std::size_t i = 0; i < world->awaitingConstruction.size(); ++i) {
        Component& component = *world->awaitingConstruction[i];
        // Components on inactive objects are passed over here and brought by ActivationChanged
        // when their object becomes active.
        if (!component.destroyed && component.owner->activeInHierarchy()) Bring(component);
    }
    world->awaitingConstruction.clear();
}

void World::AddRoot(std::unique_ptr<GameObject> object) { world->roots.push_back(std::move(object)); }

void World::ComponentAdded(Component& component) {
    ++world->hierarchyVersion;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) world->behaviours.push_back(behaviour);
    if (world->constructionDepth > 0) {
        world->awaitingConstruction.push_back(&component);
    } else if (component.owner->activeInHierarchy()) {
        Bring(component);
    }
}

// May be called repeatedly: the flags let OnCreate run once and OnEnable once per waking. Callers
// check first that the owner is active, since OnCreate runs even for a disabled component.
void World::Bring(Component& component) {
    if (!component.created) {
        // Set before the hook, so that a call coming back here from OnCreate does not create it
        // again.
        component.created = true;
        component.OnCreate();
    }
    if (!component.enabled || component.enableNotified || !component.IsActiveAndEnabled()) return;
    component.enableNotified = true;
    component.OnEnable();
    // A behaviour that already started is not queued on a later enabling, and startQueued keeps it
    // from standing in the queue twice.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component);
        behaviour != nullptr && !behaviour->started && !behaviour->startQueued) {
        behaviour->startQueued = true;
        world->startQueue.push_back(behaviour);
    }
}

// The counterpart of Bring: OnDisable runs only after an OnEnable that has not been answered yet.
void World::Sleep(Component& component) {
    if (!component.enableNotified) return;
    component.enableNotified = false;
    component.OnDisable();
}

void World::ActivationChanged(GameObject& object, bool wasActive) {
    const bool isActive = object.activeInHierarchy();
    // While a scope is open nothing is notified; its closing reads the final active state instead.
    if (isActive == wasActive || world->constructionDepth > 0) return;
    object.ForEachInTree([isActive](GameObject& member) {
        // When a parent is switched on, a child that is still inactive through its own setting is
        // skipped.
        if (isActive != member.activeInHierarchy()) return;
        // Components are visited by index: a hook may add more to the same object.
        for (std::size_t i = 0; i < member.componentList.size(); ++i) {
            Component& component = *member.componentList[i];
            if (isActive) {
                Bring(component);
            } else {
                Sleep(component);
                // Routines stop when the object goes inactive, but not when only the component is
                // disabled, as EnabledChanged shows.
                if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllRoutines();
            }
        }
    });
}

void World::EnabledChanged(Component& component) {
    if (!component.owner->activeInHierarchy() || world->constructionDepth > 0) return;
    if (component.enabled) {
        Bring(component);
    } else {
        Sleep(component);
    }
}

long World::HierarchyVersion() { return world->hierarchyVersion; }

// The whole subtree is flagged at once, but only its top is queued. Hooks and freeing wait for
// ProcessDestroys.
void World::MarkDestroyed(GameObject& object) {
    if (object.destroyed) return;
    ++world->hierarchyVersion;
    object.ForEachInTree([](GameObject& member) { member.destroyed = true; });
    for (EngineSystem* system : world->systems) system->ObjectDestroying(object);
    world->destroyQueue.push_back(&object);
}

void World::MarkDestroyed(Component& component) {
    // A component of an object already on its way out leaves with the object, which may
    // be gone before another pass of the queue could reach the component.
    if (component.destroyed || component.owner->destroyed) return;
    ++world->hierarchyVersion;
    component.destroyed = true;
    component.owner->ForgetLookups();
    world->componentDestroyQueue.push_back(&component);
}

void World::ScheduleDestroy(GameObject& object, float delaySeconds) {
    // The object is not marked yet, so even a delay of zero leaves it alive until the next
    // ProcessDestroys.
    world->timedDestroys.push_back({&object, Time::Now() + delaySeconds});
}

void World::RunStarts() {
    while (!world->startQueue.empty()) {
        std::vector<Behaviour*> starting;
        // Behaviours enabled by an OnStart land in the emptied queue, and the outer loop starts
        // them in the same frame.
        starting.swap(world->startQueue);
        for (Behaviour* behaviour : starting) {
            if (behaviour == nullptr) continue;
            // Cleared before the test, so that a behaviour found asleep can be queued again by its
            // next OnEnable.
            behaviour->startQueued = false;
            if (behaviour->started || !behaviour->IsActiveAndEnabled()) continue;
            behaviour->started = true;
            behaviour->OnStart();
        }
    }
}

void World::RunFixedSteps() {
    world->fixedAccumulator += Time::DeltaTime();
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over; a short
    // frame may run none.
    while (world->fixedAccumulator + kStepSlack >= Time::kFixedDeltaTime) {
        world->fixedAccumulator -= Time::kFixedDeltaTime;
        Time::SetInFixedStep(true);
        ForEachBehaviour(&Behaviour::FixedUpdate);
        for (EngineSystem* system : world->systems) system->FixedStep(Time::kFixedDeltaTime);
        Time::SetInFixedStep(false);
    }
}

void World::ForEachBehaviour(void (Behaviour::*hook)()) {
    // Behaviours that join during the pass wait for the next one.
    const std::size_t count = world->behaviours.size();
    // Walks by index, because a hook may add behaviours and make the vector move its storage.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = world->behaviours[i];
        if (behaviour != nullptr && behaviour->started && behaviour->IsActiveAndEnabled())
            (behaviour->*hook)();
    }
}

void World::Release(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        RoutineScheduler::StopAllOf(*behaviour);
        DelayedCalls::Cancel(*behaviour, nullptr);
        // Nulled rather than erased, so the positions of the other behaviours do not shift.
        std::replace(world->behaviours.begin(), world->behaviours.end(), behaviour,
                     static_cast<Behaviour*>(nullptr));
        std::replace(world->startQueue.begin(), world->startQueue.end(), behaviour,
                     static_cast<Behaviour*>(nullptr));
    }
    std::erase(world->awaitingConstruction, &component);
}

// Hands ownership to the caller; dropping the result frees the object. The object must be in its
// parent's child list, or among the roots when it has no parent.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    ++world->hierarchyVersion;
    auto& siblings = object.parentObject != nullptr ? object.parentObject->childList : world->roots;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    return detached;
}

void World::ProcessDestroys() {
    for (auto& timed : world->timedDestroys) {
        if (timed.object != nullptr && Time::Now() >= timed.dueTime) {
            MarkDestroyed(*timed.object);
            timed.object = nullptr;
        }
    }
    // Hooks may destroy more, so the queues are drained until both stay empty.
    while (!world->destroyQueue.empty() || !world->componentDestroyQueue.empty()) {
        std::vector<Component*> components;
        components.swap(world->componentDestroyQueue);
        for (Component* component : components) {
            if (component->owner->destroyed) continue;
            Sleep(*component);
            // OnDestroy answers OnCreate: a component never created gets neither.
            if (component->created) component->OnDestroy();
            Release(*component);
            auto& list = component->owner->componentList;
            std::erase_if(list, [component](const auto& owned) { return owned.get() == component; });
        }
        std::vector<GameObject*> objects;
        objects.swap(world->destroyQueue);
        // An object under another destroyed one goes with its ancestor.
        std::erase_if(objects, [](GameObject* object) {
            // If a parent and its child are both queued, only the parent stays in the list.
            // Detaching it frees the child too, whose pointer would then dangle.
            return object->parentObject != nullptr && object->parentObject->destroyed;
        });
        for (GameObject* object : objects) {
            std::vector<GameObject*> tree;
            object->ForEachInTree([&tree](GameObject& member) { tree.push_back(&member); });
            // Every OnDisable in the tree runs before the first OnDestroy.
            for (GameObject* member : tree) {
                for (auto& component : member->componentList) Sleep(*component);
            }
            for (GameObject* member : tree) {
                for (auto& component : member->componentList) {
                    // Also a component destroyed on its own this frame: the component pass
                    // above left it to its object.
                    if (component->created) component->OnDestroy();
                    component->destroyed = true;
                    member->ForgetLookups();
                    Release(*component);
                }
            }
            // Must come before Detach, while the pointers in tree can still be matched; otherwise
            // a later pass would mark a freed object.
            std::erase_if(world->timedDestroys, [&tree](const TimedDestroy& timed) {
                return std::find(tree.begin(), tree.end(), timed.object) != tree.end();
            });
            Detach(*object);
        }
    }
    std::erase_if(world->timedDestroys, [](const TimedDestroy& timed) { return timed.object == nullptr; });
    std::erase(world->behaviours, nullptr);
}

void World::ClearScene() {
    for (EngineSystem* system : world->systems) system->SceneUnloading();
    for (const auto& root : world->roots) {
        // Marking leaves the roots list untouched, so the loop over it stays valid; removal
        // happens in ProcessDestroys below.
        if (!root->persistent) MarkDestroyed(*root);
    }
    ProcessDestroys();
}

void World::NotifyQuit() {
    const std::size_t count = world->behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Unlike ForEachBehaviour, this does not ask for started: an enabled behaviour still
        // waiting for OnStart is told as well.
        if (world->behaviours[i] != nullptr && world->behaviours[i]->IsActiveAndEnabled())
            world->behaviours[i]->OnApplicationQuit();
    }
}

void World::DestroyAll() {
    // Without the flag, ClearScene spares no root.
    for (const auto& root : world->roots) root->persistent = false;
    ClearScene();
}
