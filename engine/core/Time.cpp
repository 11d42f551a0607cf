/*
 * Advances a scaled and an unscaled clock once a frame from the delta given to BeginFrame, and
 * makes DeltaTime return the fixed step while World runs fixed steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace {
float deltaTime = 0.0F;
float unscaledDeltaTime = 0.0F;
double now = 0.0;
double unscaledNow = 0.0;
float timeScale = 1.0F;
long frameCount = 0;
bool inFixedStep = false;
}  // namespace

float Time::DeltaTime() { return inFixedStep ? kFixedDeltaTime : deltaTime; }
float Time::UnscaledDeltaTime() { return unscaledDeltaTime; }
double Time::Now() { return now; }
double Time::UnscaledNow() { return unscaledNow; }
float Time::TimeScale() { return timeScale; }
// A negative scale becomes 0, so a scale can stop time but not reverse it.
void Time::SetTimeScale(float scale) { timeScale = std::max(0.0F, scale); }
long Time::FrameCount() { return frameCount; }

void Time::BeginFrame(float unscaledDelta) {
    unscaledDeltaTime = unscaledDelta;
    // At scale 0.5 a frame of 0.02 s adds 0.01 s to now and 0.02 s to unscaledNow.
    deltaTime = unscaledDelta * timeScale;
    now += deltaTime;
    unscaledNow += unscaledDelta;
    ++frameCount;
}

void Time::SetInFixedStep(bool inside) { inFixedStep = inside; }

void Time::Reset() {
    deltaTime = 0.0F;
    unscaledDeltaTime = 0.0F;
    now = 0.0;
    unscaledNow = 0.0;
    timeScale = 1.0F;
    frameCount = 0;
    inFixedStep = false;
}
