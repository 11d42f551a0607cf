#pragma once

// A window whose display connection is lost ends the run with a log line, instead of the
// window system's library tearing the window down on the dead connection for ever.
class LostDisplay final {
public:
    // Call once the window system is up (it applies to X11; other systems report the loss
    // as their own error).
    static void Watch();
};
