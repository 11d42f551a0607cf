#include "app/App.h"
#include "app/CommandLine.h"
#include "app/CommandLineHelp.h"
#include "engine/core/Resources.h"
#include "engine/platform/EndSignals.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL2/SDL.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are rasterised on other threads, and each thread would get a heap of its own;
    // the room a freed pixel buffer leaves in one serves only the threads on it, so every heap
    // grew to its own high-water mark and a windowed scene peaked some 60 MB higher. With one
    // heap, a freed buffer makes room for the next picture, whichever thread makes it.
    mallopt(M_ARENA_MAX, 1);
    // Pixel buffers (a texture, a picture being made) get mappings of their own, handed back
    // whole when freed. Left to itself, glibc raises this threshold to the largest buffer freed
    // so far, after which they come from the heap, whose freed room stays resident: a maze and
    // its duel crept up by some 14 MB a visit.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Beyond a file-size limit (ulimit -f) a write would kill the game with SIGXFSZ in the
    // middle of a save, leaving its temporary file behind and the session's progress lost;
    // ignored, the write fails with EFBIG and the save is retried at the next scene.
    std::signal(SIGXFSZ, SIG_IGN);
    EndSignals::Install();
    LaunchOptions options;
    std::string error;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!ParseCommandLine(arguments, options, error)) {
        std::cerr << "snoutabout: " << error << "\n" << UsageText();
        return 2;
    }
    if (options.showHelp) {
        std::cout << HelpText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "snoutabout " << SNOUT_VERSION << "\n";
        return 0;
    }
    if (const auto content = Resources::DefaultContentFolder(); !Resources::IsContentFolder(content)) {
        std::cerr << "snoutabout: the game's pictures, sounds and levels are not installed (no "
                  << content.string() << "); install the snoutabout-data package\n";
        return 1;
    }
    options.keepPictures = true;
    if (!App::Boot(options, error)) {
        App::Shutdown();
        if (App::AlreadyOpen()) {
            // Started again from the menu while the child plays: say so, and leave the game be.
            const char* message = "Snoutabout is already open.";
            std::cerr << "snoutabout: " << message << "\n";
            // With the video system up, the box is the window system's own; without it, SDL
            // tries helper programs that may not be installed.
            if (!options.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Snoutabout", message, nullptr) != 0)
                    std::cerr << "snoutabout: no message box: " << SDL_GetError() << "\n";
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
            return 0;
        }
        std::cerr << "snoutabout: " << error << "\n";
        return 2;
    }
    const int exitCode = App::Run(options);
    App::Shutdown();
    return exitCode;
}
