#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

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
    static void Reset();

private:
    struct Entry {
        Behaviour* owner = nullptr;
        Routine routine;
        int id = 0;
        bool stopped = false;
    };
    // Runs the routine until its next wait; returns false once it has finished.
    static bool Resume(Entry& entry);
    static void Sweep();

    static std::vector<std::unique_ptr<Entry>> entries;
    // Routines resuming now, innermost last: a routine may start or stop others.
    static std::vector<Entry*> running;
    static bool resumingAll;
    static int nextId;
};
