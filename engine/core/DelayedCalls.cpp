/*
 * Keeps one list of timed calls, each tied to an owner and a key, in state that lives as long as
 * the Engine. Schedule appends to it, Cancel only marks entries, and RunDue runs what has fallen
 * due and then removes the marked ones.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
struct Call {
    Behaviour* owner = nullptr;
    std::string key;
    std::function<void()> function;
    double dueTime = 0.0;
    long scheduledFrame = 0;
    bool cancelled = false;
};
struct DelayedCallsState {
    std::vector<Call> calls;
};
EngineState<DelayedCallsState> delayed;
}  // namespace

void DelayedCalls::Schedule(Behaviour& owner, std::string key, std::function<void()> call, float seconds) {
    delayed->calls.push_back(
        {&owner, std::move(key), std::move(call), Time::Now() + seconds, Time::FrameCount(), false});
}

// A null key matches every call of this owner. Entries stay in place, so a running call may cancel
// others without shifting the indexes RunDue walks by.
void DelayedCalls::Cancel(const Behaviour& owner, const std::string* key) {
    for (Call& call : delayed->calls) {
        if (call.owner == &owner && (key == nullptr || call.key == *key)) call.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Behaviour& owner, const std::string& key) {
    return std::any_of(delayed->calls.begin(), delayed->calls.end(), [&](const Call& call) {
        return call.owner == &owner && call.key == key && !call.cancelled;
    });
}

std::optional<double> DelayedCalls::SecondsUntilDue() {
    std::optional<double> soonest;
    for (const Call& call : delayed->calls) {
        if (call.cancelled) continue;
        const std::optional<double> due = Time::RealSecondsUntil(call.dueTime);
        if (due && (!soonest || *due < *soonest)) soonest = due;
    }
    return soonest;
}

void DelayedCalls::RunDue() {
    // Calls scheduled by a running call join the list and wait for a later frame.
    const std::size_t count = delayed->calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A call made with 0 seconds in frame 10 is due at once, yet runs in frame 11 at the
        // earliest.
        if (delayed->calls[i].cancelled || delayed->calls[i].scheduledFrame >= Time::FrameCount() ||
            Time::Now() < delayed->calls[i].dueTime) {
            continue;
        }
        delayed->calls[i].cancelled = true;
        // Moved out first, because a call that schedules another may make the vector reallocate.
        std::function<void()> function = std::move(delayed->calls[i].function);
        function();
    }
    std::erase_if(delayed->calls, [](const Call& call) { return call.cancelled; });
}
