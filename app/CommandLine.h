#pragma once

#include "engine/platform/LaunchOptions.h"

#include <string>
#include <vector>

// Reads the command line by the table of flags. On a bad flag or value returns false with a
// message for the user.
bool ParseCommandLine(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error);
