#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game program run as its own process, as a shell or a desktop starts it: its exit code,
// its output and its signals are the ones a person sees.
class GameProcess final {
public:
    // Starts the program with the arguments; `environment` adds or replaces variables
    // ("DISPLAY=:5"). Its standard output and error go to a file read by Output().
    GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {});
    // Kills the process when it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Signal(int signal) const;
    // The exit code once the process has ended within the time (-1 for a death by signal),
    // nothing while it still runs.
    std::optional<int> WaitFor(double seconds);
    // Whether the file holds the text within the time, while the process runs.
    bool WaitForText(const std::filesystem::path& file, const std::string& text, double seconds) const;
    // Whether its own output shows the text within the time.
    bool WaitForOutput(const std::string& text, double seconds) const {
        return WaitForText(outputFile, text, seconds);
    }
    std::string Output() const;

private:
    pid_t child = -1;
    std::optional<int> exitCode;
    std::filesystem::path outputFile;
};

// A virtual X server (Xvfb) of one screen, for the window's own tests.
class VirtualScreen final {
public:
    VirtualScreen(int width, int height);
    // Stops the server when it still runs.
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    bool IsRunning() const { return server > 0 && !display.empty(); }
    // The DISPLAY value, ":<n>".
    const std::string& Display() const { return display; }
    // Ends the server at once, as a crash or a logout would.
    void Kill();

private:
    pid_t server = -1;
    std::string display;
};
