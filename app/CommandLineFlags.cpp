/*
 * Holds the table of command line flags and the functions that carry each one into the launch
 * options. Every row points at a function of the same signature, so the parser can look a row up
 * by its spelling and call it without knowing the flag. A function that refuses its value writes
 * the message and returns false. The help texts are built from the same rows, in table order.
 */
#include "app/CommandLineFlags.h"

#include "engine/core/NumberParser.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <optional>

namespace {
// A run longer than a year is a typing mistake; the bound keeps the frame count in range.
constexpr double kMaxSeconds = 366.0 * 24.0 * 60.0 * 60.0;
// 366 days are 31,622,400 seconds, which makes 1,897,344,000 frames. That still fits a long of 32
// bits, whose largest value is 2,147,483,647; a higher rate or a longer bound might not.
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds) * 60;
constexpr int kMaxSide = 16384;

using Field = bool LaunchOptions::*;
using TextField = std::string LaunchOptions::*;

// The member to set is a template argument, so Switch<&LaunchOptions::kiosk> is a plain function
// whose address fits the table. The unnamed parameters are there only to match that signature.
template <Field Target>
bool Switch(std::string_view /*flag*/, const std::string& /*value*/, LaunchOptions& options,
            std::string& /*error*/) {
    options.*Target = true;
    return true;
}

// A name or path given as "" would read as the flag left out.
template <TextField Target>
bool NonEmptyText(std::string_view flag, const std::string& value, LaunchOptions& options,
                  std::string& error) {
    if (value.empty()) {
        error = fmt::format("{0} needs a value, not an empty one", flag);
        return false;
    }
    options.*Target = value;
    return true;
}

// The option stays unset until one of the two flags is read, so the same flag given twice passes,
// and the opposite one is refused whichever came first.
template <bool Fullscreen>
bool Window(std::string_view /*flag*/, const std::string& /*value*/, LaunchOptions& options,
            std::string& error) {
    if (options.fullscreen && *options.fullscreen != Fullscreen) {
        error = "--fullscreen and --windowed cannot be used together";
        return false;
    }
    options.fullscreen = Fullscreen;
    return true;
}

// Sets the same noMusic that --no-music sets, so giving both flags is no conflict and still
// silences the effects.
bool Mute(std::string_view /*flag*/, const std::string& /*value*/, LaunchOptions& options,
          std::string& /*error*/) {
    options.noMusic = true;
    options.noEffects = true;
    return true;
}

bool Size(std::string_view /*flag*/, const std::string& value, LaunchOptions& options, std::string& error) {
    // 540x960 splits at index 3 into 540 and 960. Without a small x, as in 540X960, both numbers
    // stay empty and the value is refused.
    const std::size_t cross = value.find('x');
    std::optional<int> width;
    std::optional<int> height;
    if (cross != std::string::npos) {
        width = NumberParser::Parse(std::string_view(value).substr(0, cross), 1, kMaxSide);
        height = NumberParser::Parse(std::string_view(value).substr(cross + 1), 1, kMaxSide);
    }
    if (!width || !height) {
        error = "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not '" + value + "'";
        return false;
    }
    // Written only once both sides are known, so a refused value leaves the size as it was.
    // sizeChosen tells a size that was asked for from one that merely stands in the options.
    options.width = *width;
    options.height = *height;
    options.sizeChosen = true;
    return true;
}

bool Frames(std::string_view /*flag*/, const std::string& value, LaunchOptions& options, std::string& error) {
    // The parsed result goes straight into the option, which stays empty when the value is
    // refused. The test below asks whether there is a number, so 0 is accepted.
    options.frames = NumberParser::Parse(value, 0L, kMaxFrames);
    if (options.frames) return true;
    error =
        fmt::format("--frames needs a whole number of frames from 0 to {0}, not '{1}'", kMaxFrames, value);
    return false;
}

bool Seconds(std::string_view /*flag*/, const std::string& value, LaunchOptions& options,
             std::string& error) {
    // Fractions are allowed: 0.5 becomes 30 frames in a headless run, where App::Run turns seconds
    // into frames.
    options.seconds = NumberParser::Parse(value, 0.0, kMaxSeconds);
    if (options.seconds) return true;
    error = fmt::format("--seconds needs a decimal number of seconds from 0 to {0}, not '{1}'", kMaxSeconds,
                        value);
    return false;
}

bool Seed(std::string_view /*flag*/, const std::string& value, LaunchOptions& options, std::string& error) {
    // The range is the whole of unsigned, with 0 as a seed like the others.
    options.seed = NumberParser::Parse(value, 0U, std::numeric_limits<unsigned>::max());
    if (options.seed) return true;
    error = fmt::format("--seed needs a whole number from 0 to {0}, not '{1}'",
                        std::numeric_limits<unsigned>::max(), value);
    return false;
}

bool Store(std::string_view /*flag*/, const std::string& value, LaunchOptions& options, std::string& error) {
    // The comparison is exact, so google in small letters is refused.
    options.store = value;
    if (value == "Google" || value == "Amazon") return true;
    error = "--store needs Google or Amazon, not '" + value + "'";
    return false;
}

bool Pref(std::string_view /*flag*/, const std::string& value, LaunchOptions& options, std::string& error) {
    // The first equals sign splits, so a=b=c gives the key a and the value b=c. KEY= is accepted
    // with an empty value, but =x has no key and is refused. Each further --pref is appended,
    // which keeps the order given.
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos || equals == 0) {
        error = "--pref needs KEY=VALUE, not '" + value + "'";
        return false;
    }
    options.prefs.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    return true;
}

// The third column does more than fill the help: the parser takes the next argument as a value
// exactly when it is not empty. A switch must therefore leave it empty, and a flag whose function
// reads its value must fill it. Within a group, the order of rows is the order in which the flags
// are listed.
constexpr auto kFlags = std::to_array<CommandLineFlag>({
    {"--fullscreen", "", "", eFlagGroup::FAMILY, "play full screen this time, whatever the settings say",
     &Window<true>},
    {"--windowed", "", "", eFlagGroup::FAMILY, "play in a window this time, whatever the settings say",
     &Window<false>},
    {"--mute", "", "", eFlagGroup::FAMILY, "no music and no sound effects this time", &Mute},
    {"--no-music", "", "", eFlagGroup::FAMILY, "no music this time; the sound effects stay",
     &Switch<&LaunchOptions::noMusic>},
    {"--kiosk", "", "", eFlagGroup::FAMILY, "full screen, no quitting from the game, no links out",
     &Switch<&LaunchOptions::kiosk>},
    {"--size", "", "WxH", eFlagGroup::FAMILY, "the window's size in pixels this time, such as 540x960",
     &Size},
    {"--lang", "", "CODE", eFlagGroup::FAMILY, "the texts' language this time, such as de or pt_BR",
     &NonEmptyText<&LaunchOptions::language>},
    {"--data-dir", "", "DIR", eFlagGroup::FAMILY, "keep the progress, the settings and the log in DIR",
     &NonEmptyText<&LaunchOptions::dataDir>},
    {"--version", "", "", eFlagGroup::FAMILY, "print the game's version and end",
     &Switch<&LaunchOptions::showVersion>},
    {"--help", "-h", "", eFlagGroup::FAMILY, "print this list of flags and end",
     &Switch<&LaunchOptions::showHelp>},

    {"--headless", "", "", eFlagGroup::TESTING, "no window and no sound; frames are drawn in memory",
     &Switch<&LaunchOptions::headless>},
    {"--scene", "", "NAME", eFlagGroup::TESTING, "start in the named scene, such as MainMenu or Gameplay",
     &NonEmptyText<&LaunchOptions::scene>},
    {"--frames", "", "N", eFlagGroup::TESTING, "end the run after N frames", &Frames},
    {"--seconds", "", "S", eFlagGroup::TESTING, "end the run after S seconds", &Seconds},
    {"--seed", "", "N", eFlagGroup::TESTING, "seed the random numbers so that a run can be repeated", &Seed},
    {"--script", "", "FILE", eFlagGroup::TESTING, "play the timed taps, swipes and keys written in FILE",
     &NonEmptyText<&LaunchOptions::script>},
    {"--screenshot", "", "FILE", eFlagGroup::TESTING, "write the last frame to FILE as a PNG picture",
     &NonEmptyText<&LaunchOptions::screenshot>},
    {"--autoplay", "", "", eFlagGroup::TESTING, "let the game play itself where a scene can",
     &Switch<&LaunchOptions::autoplay>},
    {"--store", "", "Google|Amazon", eFlagGroup::TESTING, "behave as the build for that store", &Store},
    {"--demo-ads", "", "", eFlagGroup::TESTING, "show stand-in adverts, so that their flow can be seen",
     &Switch<&LaunchOptions::demoAds>},
    {"--pref", "", "KEY=VALUE", eFlagGroup::TESTING, "set a preference before the first scene (repeatable)",
     &Pref},
    {"--trace", "", "", eFlagGroup::TESTING, "log each scene, key focus and pause, for window tests",
     &Switch<&LaunchOptions::trace>},
    {"--test-pad", "", "FILE", eFlagGroup::TESTING, "a virtual game pad pressing the buttons FILE names",
     &NonEmptyText<&LaunchOptions::testPad>},
});
}  // namespace

// The table lasts as long as the program, so the span, and the pointers that FindCommandLineFlag
// returns into it, stay valid.
std::span<const CommandLineFlag> CommandLineFlags() { return kFlags; }

const CommandLineFlag* FindCommandLineFlag(std::string_view spelling) {
    for (const CommandLineFlag& flag : kFlags) {
        // Without the check for an empty alias, an empty argument would match the first row that
        // has none, instead of being reported as unknown.
        if (flag.name == spelling || (!flag.alias.empty() && flag.alias == spelling)) return &flag;
    }
    return nullptr;
}

// Whatever is not FAMILY gets the testing heading, so a further group would need a case of its own
// here.
std::string_view FlagGroupHeading(eFlagGroup group) {
    return group == eFlagGroup::FAMILY ? "For families" : "For testing";
}
