#pragma once

#include <string>
#include <utility>
#include <vector>

// The --pref KEY=VALUE settings. A key the game knows takes its own type; another key takes
// the type its text reads as (a whole number, then a number, else a text).
class LaunchPreferences final {
public:
    using List = std::vector<std::pair<std::string, std::string>>;

    // False with a message for the user naming the first value its key's type cannot hold.
    [[nodiscard]] static bool Check(const List& preferences, std::string& error);
    // Stores every value in the preference store; called after the store is loaded, with a
    // list that Check accepted.
    static void Apply(const List& preferences);
};
