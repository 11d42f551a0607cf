#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
struct Entry {
    Behaviour* owner = nullptr;
    Routine routine;
    int id = 0;
    bool stopped = false;
};
struct RoutineState {
    std::vector<std::unique_ptr<Entry>> entries;
    // Routines resuming now, innermost last: a routine may start or stop others.
    std::vector<Entry*> running;
    bool resumingAll = false;
    int nextId = 1;
};
EngineState<RoutineState> routines;

// Runs the routine until its next wait; returns false once it has finished.
bool Resume(Entry& entry) {
    routines->running.push_back(&entry);
    entry.routine.LeafHandle().resume();
    routines->running.pop_back();
    if (entry.routine.IsDone()) entry.stopped = true;
    return !entry.stopped;
}

void Sweep() {
    // A routine cannot be destroyed while it runs, nor the list edited while it is walked;
    // stopped routines go at the next sweep after that.
    if (routines->resumingAll) return;
    std::erase_if(routines->entries, [](const auto& entry) {
        const bool isRunning = std::find(routines->running.begin(), routines->running.end(), entry.get()) !=
                               routines->running.end();
        return entry->stopped && !isRunning;
    });
}
}  // namespace

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->routine = std::move(routine);
    entry->id = routines->nextId++;
    Entry& started = *entry;
    routines->entries.push_back(std::move(entry));
    // The first stretch runs at once, up to the routine's first wait.
    Resume(started);
    return {started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : routines->entries) {
        if (entry->id == handle.id) entry->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
    for (auto& entry : routines->entries) {
        if (entry->owner == &owner) entry->stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    return std::any_of(routines->entries.begin(), routines->entries.end(),
                       [handle](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

std::optional<double> RoutineScheduler::SecondsUntilDue() {
    std::optional<double> soonest;
    const auto sooner = [&soonest](std::optional<double> due) {
        if (due && (!soonest || *due < *soonest)) soonest = due;
    };
    for (const auto& entry : routines->entries) {
        if (entry->stopped) continue;
        const Routine::WaitCondition& wait = entry->routine.Leaf().wait;
        switch (wait.kind) {
            case Routine::WaitCondition::eKind::NONE:
            case Routine::WaitCondition::eKind::NEXT_FRAME:
                sooner(0.0);
                break;
            case Routine::WaitCondition::eKind::SCALED:
                sooner(Time::RealSecondsUntil(wait.until));
                break;
            case Routine::WaitCondition::eKind::REAL:
                sooner(std::max(0.0, wait.until - Time::UnscaledNow()));
                break;
            case Routine::WaitCondition::eKind::PREDICATE:
                break;
        }
    }
    return soonest;
}

void RoutineScheduler::ResumeReady() {
    // Routines started while resuming wait for the next frame: only the present ones run.
    routines->resumingAll = true;
    const std::size_t count = routines->entries.size();
    for (std::size_t i = 0; i < count && i < routines->entries.size(); ++i) {
        Entry& entry = *routines->entries[i];
        if (entry.stopped || !entry.routine.Leaf().wait.IsMet()) continue;
        Resume(entry);
    }
    routines->resumingAll = false;
    Sweep();
}
