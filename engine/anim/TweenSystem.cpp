/*
 * Steps each live tween once a frame through delay, capture of the start value, start callback and
 * eased motion, until it completes or is killed. Handles carry only an id, which is looked up on
 * use, so a handle to a dead tween finds nothing. Callbacks may add, kill or complete tweens in
 * the middle of a pass, so killing only sets a flag, and removal and sorting wait for the sweep
 * that ends the pass. List order is write order: of two tweens on one value, the one further back
 * has the last word.
 */
#include "engine/anim/TweenSystem.h"

#include "engine/anim/ShakePath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Tolerance in seconds when comparing summed frame times with a delay or a total duration.
constexpr float kTimeSlack = 1e-4F;
}  // namespace

namespace {
EngineState<TweenSystem> tweening;
}  // namespace

TweenSystem& TweenSystem::Instance() { return *tweening; }

// Nothing is read from the target here; the start value is taken when the delay has run out. Ids
// start at 1, so a default handle with id 0 matches no tween.
Tween TweenSystem::Add(GameObject& target, Driver driver, float duration, eEase ease) {
    auto state = std::make_unique<State>();
    state->id = ++nextId;
    state->target = &target;
    state->driver = std::move(driver);
    state->duration = std::max(0.0F, duration);
    state->ease = ease;
    byId[state->id] = state.get();
    tweens.push_back(std::move(state));
    return Tween(nextId);
}

TweenSystem::State* TweenSystem::Find(int id) {
    const auto found = byId.find(id);
    return found == byId.end() || found->second->killed ? nullptr : found->second;
}

void TweenSystem::AfterRoutines() {
    ambientStepped = false;
    // Tweens made by callbacks during the pass wait for the next one.
    const std::size_t count = tweens.size();
    // States live on the heap, so the reference survives when a callback adds a tween and the
    // vector reallocates.
    for (std::size_t i = 0; i < count; ++i) {
        State& state = *tweens[i];
        if (state.killed) continue;
        Advance(state, state.realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    Sweep();
}

// A due time of 0 asks for the very next frame, which is what a visible, started, non-ambient
// tween gives. Paused and completed tweens ask for nothing.
std::optional<double> TweenSystem::SecondsUntilDue() const {
    std::optional<double> soonest;
    for (const auto& tween : tweens) {
        const State& state = *tween;
        if (state.killed || !state.playing || state.complete) continue;
        // A tween of something hidden changes nothing seen but its callbacks: it is due when
        // it starts and when it ends.
        const bool seen = state.target == nullptr || state.target->activeInHierarchy();
        double left = std::max(0.0F, state.delay - state.delayElapsed);
        if (!seen && state.startNotified) {
            // Hidden and endless: no end will ever need a callback.
            if (state.loops < 0) continue;
            left = std::max(0.0F, state.duration * static_cast<float>(state.loops) - state.elapsed);
        } else if (state.ambient && ambientSteps > 0 && state.startNotified) {
            // The next step, a hair past it so that the frame then surely reaches it.
            const double steps = ambientSteps;
            // With 10 steps a second and 0.23 s elapsed, the next step is at 0.3, so 0.07 s plus
            // the margin remain.
            left = state.ambientLevels > 0
                       ? NextLevelIn(state) + 1e-4
                       : (std::floor(state.elapsed * steps) + 1.0) / steps - state.elapsed + 1e-4;
        }
        std::optional<double> due;
        if (state.realTime) {
            due = left;
        } else if (Time::TimeScale() > 0.0F) {
            // Turns scaled seconds into real ones: 0.5 s left at time scale 0.5 takes 1 s. At
            // scale 0 a scaled tween has no due time.
            due = left / Time::TimeScale();
        }
        if (due && (!soonest || *due < *soonest)) soonest = due;
        if (soonest && *soonest <= 0.0) break;
    }
    return soonest;
}

void TweenSystem::Advance(State& state, float dt) {
    if (!state.playing || state.complete) return;
    if (state.delayElapsed < state.delay) {
        state.delayElapsed += dt;
        if (state.delayElapsed < state.delay - kTimeSlack) return;
        // A delay that ended within the slack would otherwise leave a negative dt. The part of the
        // frame past the delay goes to the motion: 0.49 s plus a 0.02 s frame against a 0.5 s
        // delay leaves 0.01 s.
        state.delayElapsed = std::max(state.delayElapsed, state.delay);
        dt = state.delayElapsed - state.delay;
        state.delayElapsed = state.delay;
    }
    if (!state.captured) {
        state.captured = true;
        state.startOrder = ++nextStartOrder;
        // Sorting now would make the running pass skip or repeat tweens, so Sweep does it.
        orderChanged = true;
        if (state.driver.capture) state.driver.capture();
    }
    if (!state.startNotified) {
        state.startNotified = true;
        if (state.onStart) state.onStart();
        // The start callback may have killed or paused this very tween.
        if (state.killed || !state.playing) return;
    }
    const float total = state.loops < 0 ? INFINITY : state.duration * static_cast<float>(state.loops);
    state.elapsed = std::min(state.elapsed + dt, total);
    // Frame times do not add up exactly: sixty frames of 1/60 s end a one-second tween.
    if (state.elapsed >= total - kTimeSlack) {
        Complete(state);
        return;
    }
    // Completion is handled above, so an ambient tween still lands on its exact end value whatever
    // its step rate.
    if (state.ambient && ambientSteps > 0) {
        if (StepAmbient(state)) ambientStepped = true;
        return;
    }
    ApplyAt(state, state.elapsed);
}

bool TweenSystem::StepAmbient(State& state) {
    const float stepSeconds = 1.0F / static_cast<float>(ambientSteps);
    if (state.ambientLevels <= 0) {
        // Rounds down to the step grid: at 10 steps a second, 0.27 s shows the value of 0.2 s. The
        // value is written every frame, but only a changed step is reported.
        const float step = std::floor(state.elapsed / stepSeconds) * stepSeconds;
        const bool stepped = step != state.shownStep;
        state.shownStep = step;
        ApplyAt(state, step);
        return stepped;
    }
    // A new level shows no sooner than a step after the last.
    const auto levels = static_cast<float>(state.ambientLevels);
    // With 15 levels, an eased progress of 0.42 gives 6.3, so level 6 is shown as 6/15 = 0.4.
    const float level = std::round(EasedAt(state, state.elapsed) * levels);
    // A negative shownStep means nothing has been shown since the start or a rewind, so the first
    // level need not wait.
    const bool due = state.shownStep < 0.0F || state.elapsed >= state.shownStep + stepSeconds - kTimeSlack;
    if (level == state.shownLevel || !due) return false;
    state.shownLevel = level;
    state.shownStep = state.elapsed;
    if (state.captured && state.driver.apply) state.driver.apply(level / levels);
    return true;
}

// Samples the easing curve ahead in sixtieths of a second, since a curve cannot simply be
// inverted. A change found sooner than StepAmbient would accept is put off to that moment: at 10
// steps a second, last shown at 2.0 and now at 2.03, the answer is at least 0.07.
double TweenSystem::NextLevelIn(const State& state) const {
    constexpr double kLookAhead = 1.0;
    constexpr double kLookStep = 1.0 / 60.0;
    const double soonest =
        std::max(0.0, static_cast<double>(state.shownStep) + 1.0 / ambientSteps - state.elapsed);
    const auto levels = static_cast<float>(state.ambientLevels);
    for (double ahead = kLookStep; ahead <= kLookAhead; ahead += kLookStep) {
        const float later = state.elapsed + static_cast<float>(ahead);
        if (std::round(EasedAt(state, later) * levels) != state.shownLevel) return std::max(ahead, soonest);
    }
    return kLookAhead;
}

// Does nothing before capture, when the driver has no start value to work from.
void TweenSystem::ApplyAt(State& state, float time) {
    if (!state.captured || !state.driver.apply) return;
    state.driver.apply(EasedAt(state, time));
}

float TweenSystem::EasedAt(const State& state, float time) {
    float progress = 1.0F;
    int loop = 0;
    if (state.duration > 0.0F) {
        const float total = state.loops < 0 ? INFINITY : state.duration * static_cast<float>(state.loops);
        // At the exact end the division below would open a new loop at progress 0 and throw the
        // value back to its start; this stays on the last loop at progress 1.
        if (time >= total) {
            loop = state.loops - 1;
        } else {
            loop = static_cast<int>(std::floor(time / state.duration));
            progress = (time - static_cast<float>(loop) * state.duration) / state.duration;
        }
    }
    // With a duration of 2, time 2.5 is loop 1 at 0.25, shown as 0.75. Turning round before easing
    // makes the way back retrace the way out, and an even number of loops ends at the start value.
    if (state.loopType == eLoopType::YOYO && loop % 2 == 1) progress = 1.0F - progress;
    return Easing::Evaluate(state.ease, progress);
}

// Keeps the start value captured the first time and does not call onStart again. A started tween
// gets a new start order, so it then wins over others on the same value.
void TweenSystem::Restart(State& state) {
    state.delayElapsed = 0.0F;
    state.elapsed = 0.0F;
    state.shownStep = -1.0F;
    state.shownLevel = -1.0F;
    state.complete = false;
    state.playing = true;
    ApplyAt(state, 0.0F);
    if (state.captured) {
        state.startOrder = ++nextStartOrder;
        orderChanged = true;
    }
}

// Unlike Restart, leaves the tween paused and in its old place in the write order.
void TweenSystem::Rewind(State& state) {
    state.delayElapsed = 0.0F;
    state.elapsed = 0.0F;
    state.shownStep = -1.0F;
    state.shownLevel = -1.0F;
    state.complete = false;
    state.playing = false;
    ApplyAt(state, 0.0F);
}

void TweenSystem::Complete(State& state) {
    if (state.complete) return;
    // Completing during the delay still needs a start value before the end can be applied.
    if (!state.captured) {
        state.captured = true;
        if (state.driver.capture) state.driver.capture();
    }
    // An endless tween has no end value, so it stops where it is.
    if (state.loops >= 0) {
        state.elapsed = state.duration * static_cast<float>(state.loops);
        ApplyAt(state, state.elapsed);
    }
    state.complete = true;
    state.playing = false;
    // Marked before the callback, so inside onComplete the tween's own handle already finds
    // nothing.
    if (state.autoKill) state.killed = true;
    if (state.onComplete) state.onComplete();
}

void TweenSystem::Kill(State& state) { state.killed = true; }

int TweenSystem::KillAll(const GameObject& target, bool complete) {
    int killed = 0;
    // Goes by index with the size read anew, because completion callbacks may append to the list.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        State& state = *tweens[i];
        if (state.killed || state.target != &target) continue;
        ++killed;
        if (complete) Complete(state);
        state.killed = true;
    }
    return killed;
}

void TweenSystem::ObjectDestroying(GameObject& /*object*/) {
    // The whole destroyed subtree is already marked: no callback of a dead target runs.
    for (const auto& state : tweens) {
        // The target is a bare pointer; passes test the killed flag before they read it, so a dead
        // object is not touched later.
        if (!state->killed && state->target->IsDestroyed()) state->killed = true;
    }
}

// Killed tweens are only marked until here, so that no callback pulls one from under a loop.
void TweenSystem::Sweep() {
    std::erase_if(tweens, [this](const std::unique_ptr<State>& state) {
        if (!state->killed) return false;
        // The map holds bare pointers into the list, so both entries must go together.
        byId.erase(state->id);
        return true;
    });
    if (!orderChanged) return;
    orderChanged = false;
    // Tweens not yet started sort last and, the sort being stable, keep their order among
    // themselves: 3, unstarted, 1 becomes 1, 3, unstarted.
    std::stable_sort(tweens.begin(), tweens.end(), [](const auto& a, const auto& b) {
        const long orderA = a->captured ? a->startOrder : LONG_MAX;
        const long orderB = b->captured ? b->startOrder : LONG_MAX;
        return orderA < orderB;
    });
}
