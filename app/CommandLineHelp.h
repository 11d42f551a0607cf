#pragma once

#include <string>

// Texts about the command line, all made from the table of flags and the few sentences here,
// so that --help, the manual page and the README say the same.

// --help: what the game is, then each flag in a line, the families' first.
std::string HelpText();
// The reminder printed after a bad flag.
std::string UsageText();
// The manual page, snoutabout(6), in the man macros of roff.
std::string ManualPage(const std::string& version);
// The README's list of flags in Markdown, its first and last lines the markers that a test and
// the regenerating tool look for.
std::string ReadmeFlagList();
