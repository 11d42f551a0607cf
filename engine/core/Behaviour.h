#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

#include <cstring>
#include <string>

class Collider2D;
struct Collision2D;

// The base of every game behaviour. The engine calls the hooks in this order:
//
//   on creation          OnCreate, then OnEnable (see Component)
//   each frame           pending OnStart (once, before the first fixed step or Update
//                        after the behaviour was first enabled)
//                        -> input is read
//                        -> fixed steps of 0.02 s scaled time: FixedUpdate, physics step,
//                           then OnTriggerEnter / OnTriggerExit / OnCollisionEnter
//                        -> interface controls take their pointers (button clicks)
//                        -> Update
//                        -> routines and delayed calls whose wait is over
//                        -> tweens
//                        -> LateUpdate
//                        -> OnBecameVisible / OnBecameInvisible
//                        -> drawing
//                        -> destroyed objects leave (OnDisable, OnDestroy), new ones join
//                        -> a pending scene load
//   on quitting          OnApplicationQuit
//
// Time scale 0 runs no fixed step and freezes scaled waits and tweens.
class Behaviour : public Component {
public:
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Called after the physics step, never during it: bodies may be created here.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationQuit() {}

    RoutineHandle StartRoutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }
    void StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
    void StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }

    // Calls the method after the given seconds of scaled time.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        ScheduleInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, seconds);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeByKey(KeyOf(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(KeyOf(method));
    }
    void CancelInvoke();

    bool HasStarted() const { return started; }

private:
    friend class World;

    template <class T>
    static std::string KeyOf(void (T::*method)()) {
        std::string key(sizeof(method), '\0');
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    void ScheduleInvoke(std::string key, std::function<void()> call, float seconds);
    void CancelInvokeByKey(const std::string& key);
    bool IsInvokingKey(const std::string& key) const;

    bool started = false;
    bool startQueued = false;
};
