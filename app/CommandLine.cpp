/*
 * Turns the argument list into LaunchOptions in one pass from left to right. A flag that takes a
 * value pulls in the next argument, and numbers are converted and range-checked on the spot. The
 * first bad flag or value ends the pass with a message, leaving in options what was read before
 * it. A repeated flag overwrites its earlier value, except --pref, which collects.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace {
// The whole text must be used up, so "12a" and an empty text fail, as does a number too large for
// T. For an unsigned T a minus sign fails too, which keeps "-1" out of --seed.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [pointer, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && pointer == end;
}

bool ParseSeconds(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // With an empty text strtod leaves end at the start, which is also the text's end, so
    // emptiness is tested apart. The comparison with 0 refuses negative values and NaN.
    return !text.empty() && end == text.c_str() + text.size() && value >= 0.0;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // "540x960" splits at index 3 into "540" and "960". In "1x2x3" the second half is "2x3", which
    // ParseNumber refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    return ParseNumber(text.substr(0, cross), width) && ParseNumber(text.substr(cross + 1), height) &&
           width > 0 && height > 0 && width <= 16384 && height <= 16384;
}
}  // namespace

const char* UsageText() {
    return "usage: snoutabout [--headless] [--scene NAME] [--frames N | --seconds S] [--seed N]\n"
           "                  [--size WxH] [--fullscreen] [--data-dir DIR] [--pref KEY=VALUE]...\n"
           "                  [--script FILE] [--screenshot FILE] [--autoplay] [--store Google|Amazon]\n"
           "                  [--demo-ads] [--version] [--help]\n";
}

bool ParseCommandLine(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Takes the following argument whatever it looks like and moves i onto it, so the loop
        // does not read it as a flag. The reference flag still names the original argument in
        // error messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--demo-ads") {
            options.demoAds = true;
        } else if (flag == "--version") {
            options.showVersion = true;
        } else if (flag == "--help" || flag == "-h") {
            options.showHelp = true;
        } else if (flag == "--scene") {
            if (!value(options.scene)) return false;
        } else if (flag == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (flag == "--script") {
            if (!value(options.script)) return false;
        } else if (flag == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (flag == "--frames") {
            long frames = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return false;
            }
            options.frames = frames;
        } else if (flag == "--seconds") {
            double seconds = 0.0;
            if (!value(text)) return false;
            if (!ParseSeconds(text, seconds)) {
                error = "--seconds needs a number of seconds, not '" + text + "'";
                return false;
            }
            options.seconds = seconds;
        } else if (flag == "--seed") {
            unsigned seed = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return false;
            }
            options.seed = seed;
        } else if (flag == "--size") {
            if (!value(text)) return false;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not '" + text + "'";
                return false;
            }
        } else if (flag == "--pref") {
            if (!value(text)) return false;
            const std::size_t equals = text.find('=');
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" an empty
            // value. An empty key is refused. Whether the value fits the key's type is checked in
            // App::Boot.
            if (equals == std::string::npos || equals == 0) {
                error = "--pref needs KEY=VALUE, not '" + text + "'";
                return false;
            }
            options.prefs.emplace_back(text.substr(0, equals), text.substr(equals + 1));
        } else if (flag == "--store") {
            if (!value(options.store)) return false;
            if (options.store != "Google" && options.store != "Amazon") {
                error = "--store needs Google or Amazon, not '" + options.store + "'";
                return false;
            }
        } else {
            error = "unknown flag '" + flag + "'";
            return false;
        }
    }
    // Tested after the loop because the two flags can come in either order, with others between
    // them.
    if (options.frames && options.seconds) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    return true;
}
