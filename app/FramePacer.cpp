#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

FramePacer::FramePacer(Clock loopClock) : clock(std::move(loopClock)), previous(clock.now()) {}

float FramePacer::AfterFrame(const Frame& frame, bool scripted, int frameRate) {
    const std::optional<double>& secondsUntilDue = frame.secondsUntilDue;
    const bool onlyAmbient = frame.ambientStep && secondsUntilDue && *secondsUntilDue > 0.0;
    stillFrames = frame.shown && !onlyAmbient ? 0 : stillFrames + 1;
    bool slept = false;
    if (!scripted && stillFrames >= kStillFramesBeforeWaiting) {
        double sleep = kLongestSleepSeconds;
        if (secondsUntilDue) {
            sleep = *secondsUntilDue <= 0.0
                        ? kLookAgainSeconds
                        : std::clamp(*secondsUntilDue, kShortestSleepSeconds, kLongestSleepSeconds);
        }
        clock.waitForInput(sleep);
        slept = true;
    } else if (frameRate > 0) {
        // Vsync usually paces the frames; this holds the rate where there is none.
        const double wanted = 1.0 / frameRate;
        const double spent = clock.now() - previous;
        if (spent < wanted) clock.sleep(wanted - spent);
    }
    const double now = clock.now();
    const double elapsed = now - previous;
    previous = now;
    // A sleep is no stall: the frame after it catches up with the time slept.
    const double longest = slept ? kLongestSleepSeconds + kMaxFrameSeconds : kMaxFrameSeconds;
    return static_cast<float>(std::clamp(elapsed, 0.0, longest));
}
