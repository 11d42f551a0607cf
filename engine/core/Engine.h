#pragma once

#include <vector>

class EngineStateSlot;

// When an instance is destroyed, the game's class-wide fields go first (what they own may
// reach any engine state as it goes), then the states that own a device: giving the device
// back may reach other states (the display hands back its textures). Within each group,
// the state made last goes first.
enum class eTeardown { FIRST, EARLY, LATE };

// The engine's state, in one instance: the app makes it when it boots and destroys it when
// it shuts down, and a test that runs no app makes its own. Every module keeps what it
// remembers in an EngineState, which each instance makes afresh and destroys with itself, so
// that nothing outlives a run and no list of resets is kept by hand; the game's class-wide
// fields (ClassWide) are states too. One instance exists at a time.
class Engine final {
public:
    Engine();
    // Destroys every object through its hooks while all state is still there, then the state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists() { return current != nullptr; }

private:
    friend class EngineStateSlot;
    // Called by each EngineState as it is made, before main.
    static void Enrol(EngineStateSlot& slot);

    struct Part {
        EngineStateSlot* slot = nullptr;
        void* object = nullptr;
    };
    std::vector<Part> parts;

    static inline Engine* current = nullptr;
};

// What Engine needs of an EngineState, whatever the type it holds.
class EngineStateSlot {
public:
    EngineStateSlot(const EngineStateSlot&) = delete;
    EngineStateSlot& operator=(const EngineStateSlot&) = delete;

protected:
    explicit EngineStateSlot(eTeardown order) : teardown(order) { Engine::Enrol(*this); }
    ~EngineStateSlot() = default;

private:
    friend class Engine;
    eTeardown teardown;
    virtual void* Make() = 0;
    virtual void Destroy(void* made) = 0;
};

// A module's state, declared once at namespace or class scope, for example
// `EngineState<ClockState> clock;`, and reached like a pointer: `clock->now`. It exists
// while an Engine does, starting from the value T{} of every field; reaching it costs one
// pointer read.
template <typename T>
class EngineState final : public EngineStateSlot {
public:
    explicit EngineState(eTeardown order = eTeardown::LATE) : EngineStateSlot(order) {}

    T* operator->() const { return object; }
    T& operator*() const { return *object; }

private:
    void* Make() override {
        object = new T();
        return object;
    }
    void Destroy(void* made) override {
        delete static_cast<T*>(made);
        object = nullptr;
    }

    T* object = nullptr;
};
