#pragma once

#include <functional>
#include <optional>

// How the window's loop spends the time between frames. A frame that showed something new
// is followed at the target frame rate. After a few frames that showed nothing, the loop
// sleeps until input comes or the next timed change falls due (World::SecondsUntilDue), and
// the frame after the sleep steps the game by the time slept, so that the change is drawn
// on time. A frame that showed only an ambient motion's next step, with nothing else due
// every frame, counts as showing nothing: a menu whose balloons bob sleeps between steps. A
// scripted run keeps every frame.
class FramePacer final {
public:
    // The loop's time and its ways of waiting; a test passes a clock of its own.
    struct Clock {
        // Seconds on a steady clock.
        std::function<double()> now;
        // Waits up to the given seconds for input, handling what comes.
        std::function<void(double seconds)> waitForInput;
        // Sleeps the given seconds.
        std::function<void(double seconds)> sleep;
    };

    explicit FramePacer(Clock loopClock);

    // What a frame did, and what is due after it.
    struct Frame {
        // Whether it showed something new.
        bool shown = false;
        // Whether an ambient motion showed its next step (TweenSystem::AmbientStepped).
        bool ambientStep = false;
        // World::SecondsUntilDue after the frame.
        std::optional<double> secondsUntilDue;
    };
    // Paces or sleeps after a frame, then returns the seconds the next frame steps by.
    float AfterFrame(const Frame& frame, bool scripted, int frameRate);

    // After this many frames that showed nothing new, the loop sleeps.
    static constexpr long kStillFramesBeforeWaiting = 3;
    // While something changes every frame that does not show (a tween of something hidden),
    // the loop looks again a few times a second.
    static constexpr double kLookAgainSeconds = 0.09;
    // The longest sleep: a behaviour that keeps its own clock without saying when it will
    // change is late by at most this.
    static constexpr double kLongestSleepSeconds = 1.0;
    // The shortest, a frame: what falls due sooner waits no less, so that a change said to
    // come at once again and again costs no more than frames do.
    static constexpr double kShortestSleepSeconds = 1.0 / 60.0;
    // The longest real frame the game is told about, so that a stall is not a leap.
    static constexpr float kMaxFrameSeconds = 0.1F;

private:
    Clock clock;
    double previous = 0.0;
    long stillFrames = 0;
};
