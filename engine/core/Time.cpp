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
};
EngineState<Clock> clocks;
}  // namespace

float Time::DeltaTime() { return clocks->inFixedStep ? kFixedDeltaTime : clocks->deltaTime; }
float Time::UnscaledDeltaTime() { return clocks->unscaledDeltaTime; }
double Time::Now() { return clocks->now; }
double Time::UnscaledNow() { return clocks->unscaledNow; }
float Time::TimeScale() { return clocks->timeScale; }
void Time::SetTimeScale(float scale) {
    const float wanted = std::max(0.0F, scale);
    if (wanted != clocks->timeScale && Log::Tracing()) Log::Trace(fmt::format("time scale {0}", wanted));
    clocks->timeScale = wanted;
}
long Time::FrameCount() { return clocks->frameCount; }

void Time::BeginFrame(float unscaledDelta) {
    clocks->unscaledDeltaTime = unscaledDelta;
    clocks->deltaTime = unscaledDelta * clocks->timeScale;
    clocks->now += clocks->deltaTime;
    clocks->unscaledNow += unscaledDelta;
    ++clocks->frameCount;
}

void Time::SetInFixedStep(bool inside) { clocks->inFixedStep = inside; }
