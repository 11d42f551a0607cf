/*
 * Runs a shared, read-only state machine for one object. Parameters of all kinds live in one map
 * of floats, with 0 as false or unset, and the setters and getters convert around it. Each Advance
 * moves the state's time, takes the first transition that applies, then poses the object from the
 * resulting state's clip. The enable handlers register the component with AnimationSystem, which
 * calls Advance.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Drops the old parameter values and state, then starts afresh from the new controller's defaults;
// null leaves the animator idle. The state pointer leads into the controller's own vector, so the
// controller should be complete by now: a later AddState may reallocate that vector.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controllerValue = std::move(controller);
    values.clear();
    state = nullptr;
    stateName.clear();
    if (!controllerValue) return;
    for (const auto& [name, parameter] : controllerValue->Parameters()) values[name] = parameter.defaultValue;
    Enter(controllerValue->DefaultState());
}

void Animator::SetValue(std::string_view name, float value, AnimatorController::eParameterKind kind) {
    // With a controller, an undeclared name or a wrong kind is logged and ignored. Without one,
    // values are stored unchecked, and the next SetController clears them.
    if (controllerValue) {
        const auto& parameters = controllerValue->Parameters();
        const auto found = parameters.find(name);
        if (found == parameters.end() || found->second.kind != kind) {
            Log::Error("Animator of " + gameObject().name() + " has no parameter " + std::string(name));
            return;
        }
    }
    values.insert_or_assign(std::string(name), value);
}

float Animator::Value(std::string_view name) const {
    const auto found = values.find(name);
    // An unset name reads as 0, so an IF condition on it fails and an IF_NOT condition holds.
    return found != values.end() ? found->second : 0.0F;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, value ? 1.0F : 0.0F, AnimatorController::eParameterKind::BOOL);
}

bool Animator::GetBool(std::string_view name) const { return Value(name) != 0.0F; }

void Animator::SetFloat(std::string_view name, float value) {
    SetValue(name, value, AnimatorController::eParameterKind::FLOAT);
}

float Animator::GetFloat(std::string_view name) const { return Value(name); }

void Animator::SetTrigger(std::string_view name) {
    SetValue(name, 1.0F, AnimatorController::eParameterKind::TRIGGER);
}

void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, 0.0F, AnimatorController::eParameterKind::TRIGGER);
}

void Animator::Play(std::string_view stateToPlay) {
    if (!controllerValue || controllerValue->FindState(stateToPlay) == nullptr) {
        Log::Error("Animator of " + gameObject().name() + " has no state " + std::string(stateToPlay));
        return;
    }
    Enter(std::string(stateToPlay));
}

float Animator::NormalizedTime() const {
    // Without a clip of positive length the result jumps from 0 to 1 as soon as time has passed,
    // so an exit time of 1 cannot block forever.
    if (state == nullptr || !state->clip || state->clip->length() <= 0.0F)
        return stateTime > 0.0F ? 1.0F : 0.0F;
    // Not wrapped for looping clips: 0.75 s into a 0.5 s clip gives 1.5.
    return stateTime / state->clip->length();
}

void Animator::Enter(const std::string& next) {
    stateName = next;
    // An unknown name leaves the state null: time then stands still and no clip is applied, but
    // transitions out of that name are still checked.
    state = controllerValue ? controllerValue->FindState(next) : nullptr;
    stateTime = 0.0F;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = Value(condition.parameter);
    switch (condition.mode) {
        case AnimatorController::eCondition::IF:
            return value != 0.0F;
        case AnimatorController::eCondition::IF_NOT:
            return value == 0.0F;
        case AnimatorController::eCondition::GREATER:
            return value > condition.threshold;
        case AnimatorController::eCondition::LESS:
            return value < condition.threshold;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!controllerValue) return;
    // Time moves before the transitions are checked, so an exit time reached in this frame counts
    // at once.
    if (state != nullptr) stateTime += dt * speedValue * state->speed;
    for (const AnimatorController::Transition& transition : controllerValue->Transitions()) {
        const bool fromHere =
            transition.from.empty() ? transition.to != stateName : transition.from == stateName;
        if (!fromHere || (transition.hasExitTime && NormalizedTime() < transition.exitTime)) continue;
        // A transition without conditions counts as met, leaving only its exit time to hold it
        // back.
        bool met = true;
        for (const auto& condition : transition.conditions) met = met && Holds(condition);
        if (!met) continue;
        // Only the transition being taken uses up its triggers; a trigger whose transition was
        // blocked stays set for later frames.
        for (const auto& condition : transition.conditions) {
            const auto parameter = controllerValue->Parameters().find(condition.parameter);
            if (parameter != controllerValue->Parameters().end() &&
                parameter->second.kind == AnimatorController::eParameterKind::TRIGGER)
                values.insert_or_assign(condition.parameter, 0.0F);
        }
        // Transitions are tried in the order they were added, so the earlier one wins. Enter
        // resets the time, and the new state is posed at 0 below in this same frame.
        Enter(transition.to);
        break;
    }
    if (state != nullptr && state->clip) {
        state->clip->Apply(gameObject(), state->clip->WrapTime(stateTime, state->clip->loop()));
    }
}

void Animator::OnEnable() {
    // The flag prevents a second entry in the system, which would advance this animator twice a
    // frame.
    if (!registered) AnimationSystem::Instance().Add(*this);
    registered = true;
}

void Animator::OnDisable() {
    if (registered) AnimationSystem::Instance().Remove(*this);
    registered = false;
}

// Leaves the system's list even if the component was still enabled; after an earlier OnDisable
// this does nothing.
void Animator::OnDestroy() { OnDisable(); }
