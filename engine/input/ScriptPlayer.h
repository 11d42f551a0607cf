#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plays timed input from a script so that a journey runs without a person. One command a
// line, times in seconds of real time since the start, points as fractions of the screen
// from the top left:
//   1.0 tap 0.5 0.62 | 2.0 tap @buttonEasy | 3.5 swipe up | 3.5 swipe 0.5 0.5 0.5 0.3
//   4.0 key escape   | 9.0 screenshot shot.png
class ScriptPlayer final {
public:
    struct Command {
        enum class eKind { TAP_POINT, TAP_OBJECT, SWIPE, KEY, SCREENSHOT };
        double time = 0.0;
        eKind kind = eKind::TAP_POINT;
        Vector2 from;
        Vector2 to;
        std::string text;
        eKey key = eKey::ESCAPE;
        int line = 0;
    };

    // Parses a whole script; on the first malformed line returns nothing and sets error to
    // "line N: reason".
    static std::optional<std::vector<Command>> Parse(std::string_view script, std::string& error);
    // Scripts are typed by hand or made by a tool; a file larger than this is not one.
    static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;
    // Reads and parses a script: a regular file (a link to one is followed) of at most
    // kMaxFileSize bytes. False, with error set, for anything else or a read that fails.
    static bool LoadFile(const std::filesystem::path& file, std::string& error);
    static void SetCommands(const std::vector<Command>& commands);
    static bool IsFinished();

    // Finds the centre of a named object on screen, in window pixels from the top left.
    using ObjectLocator = std::function<std::optional<Vector2>(std::string_view name)>;
    static void SetObjectLocator(ObjectLocator locator);

    // Feeds the input due at this real time; called before each frame.
    static void Feed(double now);
};
