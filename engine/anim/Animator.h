#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Plays the states of its controller on its object and the object's children. Updated
// after routines and delayed calls, in scaled time (a time scale of 0 halts it) unless set
// to real time; at most one transition is taken per frame.
class Animator final : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controllerValue.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Playback speed: 0 holds the pose.
    float speed() const { return speedValue; }
    void SetSpeed(float speed) { speedValue = speed; }
    void SetRealTime(bool realTime) { unscaled = realTime; }
    bool IsRealTime() const { return unscaled; }

    // Jumps to a state at once.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return stateName; }
    bool IsInState(std::string_view name) const { return stateName == name; }
    // Time in the state as a part of its clip's length (beyond 1 once a clip has ended).
    float NormalizedTime() const;

    // Engine only: advances the state machine and poses the objects.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Value(std::string_view name) const;
    void SetValue(std::string_view name, float value, AnimatorController::eParameterKind kind);
    bool Holds(const AnimatorController::Condition& condition) const;
    void Enter(const std::string& state);

    std::shared_ptr<const AnimatorController> controllerValue;
    std::map<std::string, float, std::less<>> values;
    std::string stateName;
    const AnimatorController::State* state = nullptr;
    float stateTime = 0.0F;
    float speedValue = 1.0F;
    bool unscaled = false;
    bool registered = false;
};
