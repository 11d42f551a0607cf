/*
 * Turns SIGTERM, SIGINT and SIGHUP into an orderly quit: the handler only notes the number, and
 * QuitWhenReceived acts on it later, outside the handler.
 */
#include "engine/platform/EndSignals.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <string>

namespace {
// A type that a signal handler may write. Zero means none yet, as no signal has that number.
volatile std::sig_atomic_t received = 0;

extern "C" void NoteEndSignal(int signal) { received = signal; }

const char* NameOf(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}
}  // namespace

void EndSignals::Install() {
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits resume; the loop sees the signal at its next frame.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int EndSignals::Received() { return received; }

void EndSignals::QuitWhenReceived() {
    // The number is never reset, so the second test keeps the message from repeating.
    if (received == 0 || Platform::QuitRequested()) return;
    Log::Info(std::string("Ending the run on ") + NameOf(received));
    Platform::Quit();
}
