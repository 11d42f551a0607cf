#pragma once

#include "engine/core/Routine.h"

#include <optional>

class Behaviour;

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
    int id = 0;
    bool IsValid() const { return id != 0; }
};

// Runs every started routine once a frame. Routines belong to the behaviour that started
// them and die with it.
class RoutineScheduler final {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Behaviour& owner);
    static bool IsRunning(RoutineHandle handle);
    // Resumes every routine whose wait is over.
    static void ResumeReady();
    // Real seconds until the soonest timed wait is over (0 for a routine waiting for the next
    // frame); none when none waits for a time. A condition is tested in whatever frame runs.
    static std::optional<double> SecondsUntilDue();
};
