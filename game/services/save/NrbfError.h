#pragma once

#include <stdexcept>

// A save file that cannot be read as the game's progress; the message says why.
class NrbfError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
