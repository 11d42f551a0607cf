/*
 * Keeps the delayed calls of all behaviours in one shared list and runs those that are due.
 * Cancelling only marks an entry. RunDue erases marked entries after its loop, so a running call
 * may schedule or cancel others without shifting the indexes being walked.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

std::vector<DelayedCalls::Call> DelayedCalls::calls;

void DelayedCalls::Schedule(Behaviour& owner, std::string key, std::function<void()> call, float seconds) {
    calls.push_back(
        {&owner, std::move(key), std::move(call), Time::Now() + seconds, Time::FrameCount(), false});
}

void DelayedCalls::Cancel(const Behaviour& owner, const std::string* key) {
    for (Call& call : calls) {
        if (call.owner == &owner && (key == nullptr || call.key == *key)) call.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Behaviour& owner, const std::string& key) {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
        return call.owner == &owner && call.key == key && !call.cancelled;
    });
}

void DelayedCalls::RunDue() {
    // Calls scheduled by a running call join the list and wait for a later frame.
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Even with a delay of 0, a call waits for a later frame than the one it was scheduled in.
        if (calls[i].cancelled || calls[i].scheduledFrame >= Time::FrameCount() ||
            Time::Now() < calls[i].dueTime) {
            continue;
        }
        // Marked first, so the call no longer counts as pending while it runs. The function is
        // moved out because scheduling from inside it can reallocate the list.
        calls[i].cancelled = true;
        std::function<void()> function = std::move(calls[i].function);
        function();
    }
    std::erase_if(calls, [](const Call& call) { return call.cancelled; });
}

void DelayedCalls::Reset() { calls.clear(); }
