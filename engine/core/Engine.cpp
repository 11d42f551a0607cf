#include "engine/core/Engine.h"

#include "engine/core/World.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Made on first use, so it exists before the first state enrols whatever the order in which
// the translation units start.
std::vector<EngineStateSlot*>& Slots() {
    static std::vector<EngineStateSlot*> slots;
    return slots;
}
}  // namespace

Engine::Engine() {
    if (current != nullptr) {
        // Two instances would share every module's state: a fault of the caller, not of input.
        std::fputs("Engine: a second instance while one exists\n", stderr);
        std::abort();
    }
    current = this;
    parts.reserve(Slots().size());
    for (EngineStateSlot* slot : Slots()) parts.push_back({slot, slot->Make()});
}

Engine::~Engine() {
    World::DestroyAll();
    for (const eTeardown group : {eTeardown::FIRST, eTeardown::EARLY, eTeardown::LATE}) {
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (part->slot->teardown == group) part->slot->Destroy(part->object);
        }
    }
    current = nullptr;
}

void Engine::Enrol(EngineStateSlot& slot) { Slots().push_back(&slot); }
