#pragma once

// The one game clock. Gameplay reads this, never the system clock: pausing is a time scale
// of 0, which halts scaled time, fixed steps, scaled waits and tweens.
class Time final {
public:
    static constexpr float kFixedDeltaTime = 0.02F;

    // Seconds of scaled time this frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    // Scaled seconds since the run started.
    static double Now();
    // Real seconds since the run started (1/60 s a frame when headless).
    static double UnscaledNow();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long FrameCount();

    // Engine only: advances the clocks at the start of a frame.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inside);
};
