#include "app/CommandLine.h"

#include "engine/core/NumberParser.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <string_view>

namespace {
// A run longer than a year is a typing mistake; the bound keeps the frame count in range.
constexpr double kMaxSeconds = 366.0 * 24.0 * 60.0 * 60.0;
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds) * 60;
constexpr int kMaxSide = 16384;

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    const std::optional<int> readWidth =
        NumberParser::Parse(std::string_view(text).substr(0, cross), 1, kMaxSide);
    const std::optional<int> readHeight =
        NumberParser::Parse(std::string_view(text).substr(cross + 1), 1, kMaxSide);
    if (!readWidth || !readHeight) return false;
    width = *readWidth;
    height = *readHeight;
    return true;
}
}  // namespace

const char* UsageText() {
    return "usage: snoutabout [--headless] [--scene NAME] [--frames N | --seconds S] [--seed N]\n"
           "                  [--size WxH] [--fullscreen] [--data-dir DIR] [--pref KEY=VALUE]...\n"
           "                  [--script FILE] [--screenshot FILE] [--autoplay] [--store Google|Amazon]\n"
           "                  [--demo-ads] [--mute] [--no-music] [--windowed] [--kiosk] [--version] "
           "[--help]\n";
}

bool ParseCommandLine(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        // A name or path given as "" would read as the flag left out.
        auto nonEmptyValue = [&](std::string& out) {
            if (!value(out)) return false;
            if (out.empty()) error = flag + " needs a value, not an empty one";
            return !out.empty();
        };
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--fullscreen" || flag == "--windowed") {
            const bool fullscreen = flag == "--fullscreen";
            if (options.fullscreen && *options.fullscreen != fullscreen) {
                error = "--fullscreen and --windowed cannot be used together";
                return false;
            }
            options.fullscreen = fullscreen;
        } else if (flag == "--mute") {
            options.noMusic = true;
            options.noEffects = true;
        } else if (flag == "--no-music") {
            options.noMusic = true;
        } else if (flag == "--kiosk") {
            options.kiosk = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--demo-ads") {
            options.demoAds = true;
        } else if (flag == "--version") {
            options.showVersion = true;
        } else if (flag == "--help" || flag == "-h") {
            options.showHelp = true;
        } else if (flag == "--scene") {
            if (!nonEmptyValue(options.scene)) return false;
        } else if (flag == "--data-dir") {
            if (!nonEmptyValue(options.dataDir)) return false;
        } else if (flag == "--script") {
            if (!nonEmptyValue(options.script)) return false;
        } else if (flag == "--screenshot") {
            if (!nonEmptyValue(options.screenshot)) return false;
        } else if (flag == "--frames") {
            if (!value(text)) return false;
            options.frames = NumberParser::Parse(text, 0L, kMaxFrames);
            if (!options.frames) {
                error = fmt::format("--frames needs a whole number of frames from 0 to {0}, not '{1}'",
                                    kMaxFrames, text);
                return false;
            }
        } else if (flag == "--seconds") {
            if (!value(text)) return false;
            options.seconds = NumberParser::Parse(text, 0.0, kMaxSeconds);
            if (!options.seconds) {
                error = fmt::format("--seconds needs a decimal number of seconds from 0 to {0}, not '{1}'",
                                    kMaxSeconds, text);
                return false;
            }
        } else if (flag == "--seed") {
            if (!value(text)) return false;
            options.seed = NumberParser::Parse(text, 0U, std::numeric_limits<unsigned>::max());
            if (!options.seed) {
                error = fmt::format("--seed needs a whole number from 0 to {0}, not '{1}'",
                                    std::numeric_limits<unsigned>::max(), text);
                return false;
            }
        } else if (flag == "--size") {
            if (!value(text)) return false;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not '" + text + "'";
                return false;
            }
            options.sizeChosen = true;
        } else if (flag == "--pref") {
            if (!value(text)) return false;
            const std::size_t equals = text.find('=');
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
    if (options.kiosk && options.fullscreen == false) {
        error = "--kiosk plays full screen and cannot be used with --windowed";
        return false;
    }
    if (options.kiosk) options.fullscreen = true;
    if (options.frames && options.seconds) {
        error = "--frames and --seconds cannot be used together";
        return false;
    }
    return true;
}
