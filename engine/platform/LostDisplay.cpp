#include "engine/platform/LostDisplay.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#if SNOUT_HAVE_X11
#include <X11/Xlib.h>
#endif

#include <cstring>

namespace {
#if SNOUT_HAVE_X11
// Xlib calls this when the X server has ended or gone away, and would then exit through the
// process's exit handlers, whose teardown of the window waits on the dead connection for
// ever, spinning a core. Everything the game keeps is on disk by then (progress and settings
// are written as they change), so the run ends here.
int EndOnLostConnection(::Display* /*display*/) {
    Log::Error("The connection to the display was lost; the run ends");
    ::_exit(1);
}
#endif
}  // namespace

void LostDisplay::Watch() {
#if SNOUT_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(EndOnLostConnection);
#endif
}
