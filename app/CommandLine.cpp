/*
 * Walks the arguments from left to right and lets each flag's row in the table change the options,
 * then judges the combinations once all flags are read, so that their order does not matter.
 */
#include "app/CommandLine.h"

#include "app/CommandLineFlags.h"

bool ParseCommandLine(const std::vector<std::string>& arguments, LaunchOptions& options, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& spelling = arguments[i];
        const CommandLineFlag* flag = FindCommandLineFlag(spelling);
        if (flag == nullptr) {
            error = "unknown flag '" + spelling + "'";
            return false;
        }
        std::string value;
        if (!flag->value.empty()) {
            if (i + 1 >= arguments.size()) {
                error = spelling + " needs a value";
                return false;
            }
            // The value is taken whatever it looks like: --scene --mute asks for a scene named
            // --mute.
            value = arguments[++i];
        }
        if (!flag->apply(flag->name, value, options, error)) return false;
    }
    // An unset fullscreen does not equal false, so this holds only after --windowed.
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
