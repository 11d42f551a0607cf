#pragma once

// A screen whose play a panel from outside it (the quit question over a maze or a minigame)
// pauses while the panel shows and resumes after, as its own pause panel does.
class PausableGame {
public:
    // Pauses play that is under way; true when it did, so that only a pause made here is
    // undone (a game the child had paused stays paused).
    virtual bool PauseForPanel() = 0;
    virtual void ResumeAfterPanel() = 0;

protected:
    PausableGame() = default;
    ~PausableGame() = default;
    PausableGame(const PausableGame&) = default;
    PausableGame& operator=(const PausableGame&) = default;
};
