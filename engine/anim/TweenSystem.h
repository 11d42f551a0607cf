#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/EngineSystem.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

template <typename T>
class EngineState;

// Runs every tween once a frame, after routines and delayed calls.
class TweenSystem final : public EngineSystem {
public:
    // What a tween changes: `capture` takes the start value, `apply` sets the value at an
    // eased progress from 0 to 1.
    struct Driver {
        std::function<void()> capture;
        std::function<void(float)> apply;
    };

    struct State {
        int id = 0;
        GameObject* target = nullptr;
        Driver driver;
        float duration = 0.0F;
        float delay = 0.0F;
        eEase ease = kDefaultEase;
        int loops = 1;
        eLoopType loopType = eLoopType::RESTART;
        bool realTime = false;
        bool autoKill = true;
        bool ambient = false;
        int ambientLevels = 0;
        // The time of the step an ambient tween last showed, and with levels the level.
        float shownStep = -1.0F;
        float shownLevel = -1.0F;
        std::function<void()> onStart;
        std::function<void()> onComplete;
        float delayElapsed = 0.0F;
        float elapsed = 0.0F;
        bool captured = false;
        bool startNotified = false;
        bool playing = true;
        bool complete = false;
        bool killed = false;
        // Order of starting: later-started tweens write after earlier ones.
        long startOrder = 0;
    };

    static TweenSystem& Instance();

    void AfterRoutines() override;
    // Every frame while a tween of something shown plays; else the soonest delay's end (or,
    // for something hidden, the soonest end).
    std::optional<double> SecondsUntilDue() const override;
    void ObjectDestroying(GameObject& object) override;

    Tween Add(GameObject& target, Driver driver, float duration, eEase ease);
    State* Find(int id);
    // Ambient tweens show their values in steps of this many a second (0: every frame, as
    // headless and scripted runs draw them). A window that draws only what changes sets it.
    void SetAmbientStepsPerSecond(int steps) { ambientSteps = steps; }
    // Whether an ambient tween showed a new step this frame.
    bool AmbientStepped() const { return ambientStepped; }
    void Restart(State& state);
    void Rewind(State& state);
    void Complete(State& state);
    void Kill(State& state);
    int KillAll(const GameObject& target, bool complete);
    std::size_t Count() const { return tweens.size(); }

private:
    friend class EngineState<TweenSystem>;
    TweenSystem() = default;
    void Advance(State& state, float dt);
    void ApplyAt(State& state, float time);
    // The eased progress from 0 to 1 a tween shows at a time of its own.
    static float EasedAt(const State& state, float time);
    // An ambient tween's step at its time: whether its value is shown anew.
    bool StepAmbient(State& state);
    // When an ambient tween with levels next reaches another level, in its own seconds from
    // now, looked for up to a second ahead.
    double NextLevelIn(const State& state) const;
    void Sweep();

    std::vector<std::unique_ptr<State>> tweens;
    std::unordered_map<int, State*> byId;
    int nextId = 0;
    long nextStartOrder = 0;
    int ambientSteps = 0;
    bool ambientStepped = false;
    bool orderChanged = false;
};
