#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

// Counts the time the game is shown into the play figures and the daily limit: in real time,
// so that a paused game counts as played, and not while the window is minimised or the page
// hidden, nor while the rest screen shows. One lives across every scene; a later copy
// removes itself.
class PlayTimeCounter final : public Behaviour {
public:
    static inline ClassWide<PlayTimeCounter*> instance{nullptr};
    // Set while the rest screen shows: the pig asleep is no play.
    static inline ClassWide<bool> resting{false};

    static void Start();

    void OnCreate() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
