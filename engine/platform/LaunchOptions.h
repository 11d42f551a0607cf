#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line asked for; read by the app at start-up and by the few game
// pieces that act on a flag (autoplay, store, demonstration adverts).
struct LaunchOptions {
    bool headless = false;
    std::string scene;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<unsigned> seed;
    int width = 540;
    int height = 960;
    // --size given: the window takes it instead of the size it had last time.
    bool sizeChosen = false;
    // --fullscreen or --windowed for this run, over the stored choice.
    std::optional<bool> fullscreen;
    // --mute (both) and --no-music: silent for this run, whatever the stored switches say.
    bool noMusic = false;
    bool noEffects = false;
    // A classroom or a shop: full screen, no way out of the game, no links out of it.
    bool kiosk = false;
    std::string dataDir;
    std::vector<std::pair<std::string, std::string>> prefs;
    std::string script;
    std::string screenshot;
    bool autoplay = false;
    std::string store;
    bool demoAds = false;
    // --lang: the texts' language for this run, over the stored choice and the system's.
    std::string language;
    // --trace: the log says what the screens show (Log::Trace), for tests of the real window.
    bool trace = false;
    // --test-pad FILE: a virtual game pad pressed by the button names appended to FILE.
    std::string testPad;
    bool showVersion = false;
    bool showHelp = false;
    // Rasterised pictures are kept on disk for the next start (the game program's runs; tests
    // and benchmarks that boot the engine leave it off).
    bool keepPictures = false;

    // The options of the running engine (defaults until the app sets them at start-up).
    static LaunchOptions& Current();
};
