#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What a process may use, as a shell's `ulimit` and a watchdog set it; each limit only when given.
struct ProcessLimits {
    // Processor seconds (RLIMIT_CPU): a run spinning in a loop ends by SIGXCPU.
    std::optional<rlim_t> cpuSeconds;
    // RLIMIT_FSIZE in bytes, as `ulimit -f` sets it.
    std::optional<rlim_t> fileSizeBytes;
    // A run that hangs (blocked on a FIFO, say) is ended by SIGALRM after this many seconds;
    // the alarm outlives the exec, and the test process too. Far above any run's length, so
    // never a measure of speed.
    std::optional<unsigned> wallSeconds;
};

// The game program run as its own process, as a shell or a desktop starts it: its exit code,
// its output and its signals are the ones a person sees.
class GameProcess final {
public:
    // Starts the program with the arguments; `environment` adds or replaces variables
    // ("DISPLAY=:5"). Its standard output and error are both read by Output(), through a pipe,
    // so that a file-size limit on the program leaves what it says whole.
    GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}, const ProcessLimits& limits = {});
    // Kills the process when it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Signal(int signal) const;
    // The exit code once the process has ended within the time (-1 for a death by signal),
    // nothing while it still runs.
    std::optional<int> WaitFor(double seconds);
    // The signal that ended the process; 0 while it runs or when it exited by itself.
    int EndSignal() const { return endSignal; }
    // Whether its own output shows the text within the time.
    bool WaitForOutput(const std::string& text, double seconds) const;
    // What it printed so far, standard output and error as they came.
    std::string Output() const;

private:
    void ReadOutput(int fromChild);

    pid_t child = -1;
    std::optional<int> exitCode;
    int endSignal = 0;
    mutable std::mutex outputLock;
    std::string output;
    std::atomic<bool> stopReading = false;
    std::thread reader;
};

// A whole run of the game program, from its start to its end.
struct GameRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it, if one did
    // Its standard error, with its standard output.
    std::string errorText;
};

struct GameRunLimits {
    unsigned wallSeconds = 60;
    // RLIMIT_FSIZE in bytes, as `ulimit -f` sets it, when given.
    std::optional<rlim_t> fileSizeLimit;
};

// Runs the program to its end as a shell would, for tests of what a whole process does: its
// exit code, its messages, a hang, a signal. A run is held to 20 processor seconds and ended
// by an alarm after the limits' wall seconds.
GameRun RunGameProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const GameRunLimits& limits = {});
