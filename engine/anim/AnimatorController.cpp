/*
 * Collects states, parameters and transitions through chainable calls and hands them out read-only
 * to the animators. The shorthands build ordinary transitions and declare a parameter they need if
 * it is absent. Names are not checked against the states here, so transitions may be added before
 * the states they mention.
 */
#include "engine/anim/AnimatorController.h"

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    // Must copy the name before the next line moves it away.
    if (defaultState.empty()) defaultState = name;
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters[std::move(name)] = {eParameterKind::BOOL, defaultValue ? 1.0F : 0.0F};
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters[std::move(name)] = {eParameterKind::TRIGGER, 0.0F};
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    parameters[std::move(name)] = {eParameterKind::FLOAT, defaultValue};
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    // Order is priority: an animator takes the first transition that applies.
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string trigger, std::string to) {
    // Declared only when absent, since AddTrigger would overwrite an existing parameter's kind and
    // default.
    if (!parameters.contains(trigger)) AddTrigger(trigger);
    return AddTransition(
        {std::move(from), std::move(to), {{std::move(trigger), eCondition::IF, 0.0F}}, false, 1.0F});
}

AnimatorController& AnimatorController::OnBool(std::string from, std::string parameter, bool value,
                                               std::string to) {
    if (!parameters.contains(parameter)) AddBool(parameter);
    const eCondition mode = value ? eCondition::IF : eCondition::IF_NOT;
    return AddTransition({std::move(from), std::move(to), {{std::move(parameter), mode, 0.0F}}, false, 1.0F});
}

AnimatorController& AnimatorController::AfterClip(std::string from, std::string to) {
    // With no conditions and an exit time of 1, a 0.5 s clip at speed 1 is left once 0.5 s have
    // been played.
    return AddTransition({std::move(from), std::move(to), {}, true, 1.0F});
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& state : states) {
        // With duplicate names the first state added is found.
        if (state.name == name) return &state;
    }
    return nullptr;
}
