#pragma once

// SIGTERM, SIGINT and SIGHUP end any run, a kiosk's too, as a request to quit: the handler
// only notes the signal, and the run ends after the frame in hand, with whatever it saves
// written whole. SDL's own handlers would turn them into the window's close event, which a
// kiosk ignores, so SDL is told to install none.
class EndSignals final {
public:
    // Call before SDL starts.
    static void Install();
    // The signal that asked the run to end, 0 while none has.
    static int Received();
    // Logs the signal and asks the platform to quit, once; called each frame.
    static void QuitWhenReceived();
};
