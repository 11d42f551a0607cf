/*
 * Advances a scaled and an unscaled clock from one real delta per frame. BeginFrame also forgets
 * the expected change, so behaviours must state theirs again afterwards, and
 * SecondsToExpectedChange is worth asking only once they have. Scaled expectations are turned into
 * real seconds at the current time scale.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
struct Clock {
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    double now = 0.0;
    double unscaledNow = 0.0;
    float timeScale = 1.0F;
    long frameCount = 0;
    bool inFixedStep = false;
    // The soonest change a behaviour expects, in unscaled time.
    std::optional<double> expectedChange;
};
EngineState<Clock> clocks;
}  // namespace

float Time::DeltaTime() { return clocks->inFixedStep ? kFixedDeltaTime : clocks->deltaTime; }
float Time::UnscaledDeltaTime() { return clocks->unscaledDeltaTime; }
double Time::Now() { return clocks->now; }
double Time::UnscaledNow() { return clocks->unscaledNow; }
float Time::TimeScale() { return clocks->timeScale; }
void Time::SetTimeScale(float scale) {
    // A negative scale counts as 0, so scaled time cannot be made to run backwards this way.
    const float wanted = std::max(0.0F, scale);
    if (wanted != clocks->timeScale && Log::Tracing()) Log::Trace(fmt::format("time scale {0}", wanted));
    clocks->timeScale = wanted;
}
long Time::FrameCount() { return clocks->frameCount; }

std::optional<double> Time::RealSecondsUntil(double scaledMoment) {
    if (clocks->timeScale <= 0.0F) return std::nullopt;
    // At a time scale of 0.5, a moment 2 scaled seconds ahead is 4 real seconds away; a moment
    // already past gives 0.
    return std::max(0.0, (scaledMoment - clocks->now) / clocks->timeScale);
}

void Time::ExpectChangeIn(float seconds) {
    // Nothing is noted while the scale is 0, since the scaled moment would not come.
    if (const std::optional<double> real = RealSecondsUntil(clocks->now + std::max(0.0F, seconds)))
        ExpectChangeInRealSeconds(static_cast<float>(*real));
}

void Time::ExpectChangeInRealSeconds(float seconds) {
    const double moment = clocks->unscaledNow + std::max(0.0F, seconds);
    clocks->expectedChange = clocks->expectedChange ? std::min(*clocks->expectedChange, moment) : moment;
}

std::optional<double> Time::SecondsToExpectedChange() {
    if (!clocks->expectedChange) return std::nullopt;
    return std::max(0.0, *clocks->expectedChange - clocks->unscaledNow);
}

void Time::BeginFrame(float unscaledDelta) {
    clocks->expectedChange.reset();
    clocks->unscaledDeltaTime = unscaledDelta;
    // A scale set during a frame takes effect here, at the next one.
    clocks->deltaTime = unscaledDelta * clocks->timeScale;
    clocks->now += clocks->deltaTime;
    clocks->unscaledNow += unscaledDelta;
    ++clocks->frameCount;
}

void Time::SetInFixedStep(bool inside) { clocks->inFixedStep = inside; }
