/*
 * Decides when a waiting routine may go on, and links nested routines so that the innermost can be
 * found from the outermost. The wait functions fill a WaitCondition, WaitAwaiter stores it in the
 * awaiting promise, and IsMet tests it later. Awaiting a routine ties parent to child, and
 * LeafHandle follows those links down.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

bool Routine::WaitCondition::IsMet() const {
    // Every wait lasts at least until the next frame, as a zero-second wait does.
    const bool laterFrame = Time::FrameCount() > frame;
    switch (kind) {
        case eKind::NONE:
            return true;
        case eKind::NEXT_FRAME:
            return laterFrame;
        case eKind::SCALED:
            return laterFrame && Time::Now() >= until;
        case eKind::REAL:
            return laterFrame && Time::UnscaledNow() >= until;
        case eKind::PREDICATE:
            return predicate();
    }
    return true;
}

// Ends the program, so no exception reaches the code that resumed the routine.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old coroutine is destroyed first; its frame would leak once handle is overwritten.
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::promise_type& Routine::Leaf() const { return LeafHandle().promise(); }

Routine::Handle Routine::LeafHandle() const {
    // handle must be valid here: an empty Routine has no promise.
    promise_type* promise = &handle.promise();
    while (promise->child != nullptr) promise = promise->child;
    return Handle::from_promise(*promise);
}

bool Routine::await_suspend(Handle parent) noexcept {
    // Linked before the first run, so that the child's end can clear the link again in
    // final_suspend.
    parent.promise().child = &handle.promise();
    parent.promise().wait = {};
    handle.promise().parent = &parent.promise();
    // The parent is not suspended until this returns, so it is the continuation only of a
    // routine still waiting after its first run.
    handle.resume();
    // False lets the parent run on at once; true leaves it suspended until the child's
    // final_suspend resumes it.
    if (handle.done()) return false;
    handle.promise().continuation = parent;
    return true;
}

namespace {
Routine::WaitCondition Timed(Routine::WaitCondition::eKind kind, double until) {
    Routine::WaitCondition condition;
    condition.kind = kind;
    condition.frame = Time::FrameCount();
    condition.until = until;
    return condition;
}
}  // namespace

WaitAwaiter WaitSeconds(float seconds) {
    // At Now() 10.0, 0.5 seconds gives until 10.5, met in the first later frame that reaches it.
    return {Timed(Routine::WaitCondition::eKind::SCALED, Time::Now() + seconds)};
}

WaitAwaiter WaitRealSeconds(float seconds) {
    return {Timed(Routine::WaitCondition::eKind::REAL, Time::UnscaledNow() + seconds)};
}

WaitAwaiter NextFrame() { return {Timed(Routine::WaitCondition::eKind::NEXT_FRAME, 0.0)}; }

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    Routine::WaitCondition condition = Timed(Routine::WaitCondition::eKind::PREDICATE, 0.0);
    condition.predicate = std::move(predicate);
    return {std::move(condition)};
}
