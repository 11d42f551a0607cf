#pragma once

#include "engine/core/StdCompat.h"

#include <functional>
#include <utility>

// A timed sequence written as a C++20 coroutine. A behaviour starts it with StartRoutine;
// it runs at once up to its first co_await and is then resumed once per frame, after
// Update, whenever what it waits for has come. It ends with its owner (destroyed or
// deactivated) or by StopRoutine.
//
//   Routine Door::Open() {
//       co_await WaitSeconds(0.5F);
//       ...
//   }
//
// Parameters are taken by value and lambdas that are routines capture nothing, since a
// routine outlives the call that starts it.
class Routine final {
public:
    struct WaitCondition {
        enum class eKind { NONE, NEXT_FRAME, SCALED, REAL, PREDICATE };
        eKind kind = eKind::NONE;
        long frame = 0;
        double until = 0.0;
        std::function<bool()> predicate;

        bool IsMet() const;
    };

    struct promise_type {
        coro::coroutine_handle<> continuation;
        promise_type* parent = nullptr;
        promise_type* child = nullptr;
        WaitCondition wait;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                // The routine that waits for this one goes on from here. Handing it over as
                // the result (symmetric transfer) would need WebAssembly's tail calls, which
                // not every browser a family has brings.
                void await_suspend(coro::coroutine_handle<promise_type> self) noexcept {
                    promise_type& finished = self.promise();
                    if (finished.parent != nullptr) finished.parent->child = nullptr;
                    coro::coroutine_handle<> continuation = finished.continuation;
                    if (continuation) continuation.resume();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.done(); }
    // The innermost routine this one is waiting in (itself when it awaits no other).
    promise_type& Leaf() const;
    Handle LeafHandle() const;

    // Awaiting another routine runs it at once and continues when it has finished: at once
    // too when it finishes without waiting.
    bool await_ready() const noexcept { return IsDone(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// What a routine can wait for.
struct WaitAwaiter {
    Routine::WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) noexcept { self.promise().wait = std::move(condition); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time (halted at time scale 0).
WaitAwaiter WaitSeconds(float seconds);
// Waits the given seconds of real time, which a pause does not stop.
WaitAwaiter WaitRealSeconds(float seconds);
// Waits for the next frame.
WaitAwaiter NextFrame();
// Waits until the predicate holds, testing it once a frame.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
