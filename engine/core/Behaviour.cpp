/*
 * Passes a behaviour's delayed-call requests to DelayedCalls with itself as the owner; a null key
 * there cancels all its calls, a given key only the matching ones.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/DelayedCalls.h"

void Behaviour::CancelInvoke() { DelayedCalls::Cancel(*this, nullptr); }

void Behaviour::ScheduleInvoke(std::string key, std::function<void()> call, float seconds) {
    DelayedCalls::Schedule(*this, std::move(key), std::move(call), seconds);
}

void Behaviour::CancelInvokeByKey(const std::string& key) { DelayedCalls::Cancel(*this, &key); }

bool Behaviour::IsInvokingKey(const std::string& key) const { return DelayedCalls::IsPending(*this, key); }
