#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

std::vector<std::unique_ptr<RoutineScheduler::Entry>> RoutineScheduler::entries;
std::vector<RoutineScheduler::Entry*> RoutineScheduler::running;
bool RoutineScheduler::resumingAll = false;
int RoutineScheduler::nextId = 1;

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->routine = std::move(routine);
    entry->id = nextId++;
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    // The first stretch runs at once, up to the routine's first wait.
    Resume(started);
    return {started.id};
}

bool RoutineScheduler::Resume(Entry& entry) {
    running.push_back(&entry);
    entry.routine.LeafHandle().resume();
    running.pop_back();
    if (entry.routine.IsDone()) entry.stopped = true;
    return !entry.stopped;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries) {
        if (entry->id == handle.id) entry->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
    for (auto& entry : entries) {
        if (entry->owner == &owner) entry->stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    return std::any_of(entries.begin(), entries.end(),
                       [handle](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

void RoutineScheduler::ResumeReady() {
    // Routines started while resuming wait for the next frame: only the present ones run.
    resumingAll = true;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.stopped || !entry.routine.Leaf().wait.IsMet()) continue;
        Resume(entry);
    }
    resumingAll = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine cannot be destroyed while it runs, nor the list edited while it is walked;
    // stopped routines go at the next sweep after that.
    if (resumingAll) return;
    std::erase_if(entries, [](const auto& entry) {
        const bool isRunning = std::find(running.begin(), running.end(), entry.get()) != running.end();
        return entry->stopped && !isRunning;
    });
}

void RoutineScheduler::Reset() {
    entries.clear();
    running.clear();
    resumingAll = false;
    nextId = 1;
}
