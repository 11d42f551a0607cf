#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The state machine of an Animator, built in code once per template and shared by every
// object made from it: states that play clips, parameters, and transitions on conditions.
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState("Idle", idleClip).AddState("Pop", popClip)
//       .AddTrigger("Animate").OnTrigger("Idle", "Animate", "Pop").AfterClip("Pop", "Idle");
class AnimatorController final {
public:
    enum class eCondition { IF, IF_NOT, GREATER, LESS };
    struct Condition {
        std::string parameter;
        eCondition mode = eCondition::IF;
        float threshold = 0.0F;
    };
    struct Transition {
        // Empty: from any state (never into the state it is already in).
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        // Also waits until the clip has played this part of its length.
        bool hasExitTime = false;
        float exitTime = 1.0F;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0F;
    };
    enum class eParameterKind { BOOL, TRIGGER, FLOAT };
    struct Parameter {
        eParameterKind kind = eParameterKind::BOOL;
        float defaultValue = 0.0F;
    };

    // The first state added is the one an Animator starts in.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr,
                                 float speed = 1.0F);
    AnimatorController& SetDefaultState(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0F);
    AnimatorController& AddTransition(Transition transition);
    // Shorthands: a trigger, a boolean value, or the end of the clip leads to another state.
    AnimatorController& OnTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& OnBool(std::string from, std::string parameter, bool value, std::string to);
    AnimatorController& AfterClip(std::string from, std::string to);

    const State* FindState(std::string_view name) const;
    const std::string& DefaultState() const { return defaultState; }
    const std::vector<Transition>& Transitions() const { return transitions; }
    const std::map<std::string, Parameter, std::less<>>& Parameters() const { return parameters; }

private:
    std::vector<State> states;
    std::string defaultState;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::vector<Transition> transitions;
};
