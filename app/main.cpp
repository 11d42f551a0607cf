#include "app/App.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!ParseCommandLine(arguments, options, error)) {
        std::cerr << "snoutabout: " << error << "\n" << UsageText();
        return 2;
    }
    if (options.showHelp) {
        std::cout << UsageText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "snoutabout " << SNOUT_VERSION << "\n";
        return 0;
    }
    if (!App::Boot(options, error)) {
        App::Shutdown();
        std::cerr << "snoutabout: " << error << "\n";
        return 2;
    }
    const int exitCode = App::Run(options);
    App::Shutdown();
    return exitCode;
}
