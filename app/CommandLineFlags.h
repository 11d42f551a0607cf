#pragma once

#include "engine/platform/LaunchOptions.h"

#include <span>
#include <string>
#include <string_view>

// Whom a flag is for: the family playing, or whoever tests or demonstrates the game.
enum class eFlagGroup { FAMILY, TESTING };

// One row of the command line's table, from which the parser, --help, the manual page and the
// README's list are all made: a new flag is a new row.
struct CommandLineFlag {
    std::string_view name;
    // A second spelling ("-h"), or empty.
    std::string_view alias;
    // What the flag takes ("WxH"), or empty for a switch.
    std::string_view value;
    eFlagGroup group;
    // One line, starting in lower case, with no full stop.
    std::string_view description;
    // Sets the options from the flag and its value; on a bad value returns false with a message.
    bool (*apply)(std::string_view flag, const std::string& value, LaunchOptions& options,
                  std::string& error);
};

// Every flag, those for families first, each group in the order --help lists it.
std::span<const CommandLineFlag> CommandLineFlags();
// The flag spelled so (by name or alias), or null.
const CommandLineFlag* FindCommandLineFlag(std::string_view spelling);
// The heading a group is listed under.
std::string_view FlagGroupHeading(eFlagGroup group);
