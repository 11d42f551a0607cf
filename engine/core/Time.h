#pragma once

#include <optional>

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

    // A behaviour that keeps its own clock in Update (a countdown, an idle timer) says when
    // what it shows will change, so that a window resting on a still screen wakes for it;
    // said again each frame while it counts. Scaled seconds, or real ones.
    static void ExpectChangeIn(float seconds);
    static void ExpectChangeInRealSeconds(float seconds);
    // Real seconds from now to the soonest change said so this frame; none when none was.
    static std::optional<double> SecondsToExpectedChange();
    // Real seconds from now until a moment of scaled time; none while time stands still.
    static std::optional<double> RealSecondsUntil(double scaledMoment);

    // Engine only: advances the clocks at the start of a frame.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inside);
};
