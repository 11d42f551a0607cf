#pragma once

#include <functional>
#include <optional>
#include <string>

class Behaviour;

// The delayed calls of Behaviour::Invoke, run in scaled time after Update.
class DelayedCalls final {
public:
    static void Schedule(Behaviour& owner, std::string key, std::function<void()> call, float seconds);
    static void Cancel(const Behaviour& owner, const std::string* key);
    static bool IsPending(const Behaviour& owner, const std::string& key);
    static void RunDue();
    // Real seconds until the soonest call falls due; none when none waits or time stands still.
    static std::optional<double> SecondsUntilDue();
};
