#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Runs the game program itself (SNOUT_GAME_PROGRAM) as a shell would, for tests of what a
// whole process does: its exit code, its messages, a hang, a signal.
struct GameRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it, if one did
    std::string errorText;
};

struct GameRunLimits {
    // A run that hangs (blocked on a FIFO, say) is ended by SIGALRM after this many seconds;
    // the alarm outlives the exec. Far above any run's length, so never a measure of speed.
    unsigned wallSeconds = 60;
    // RLIMIT_FSIZE in bytes, as `ulimit -f` sets it, when given.
    std::optional<rlim_t> fileSizeLimit;
};

inline GameRun RunGameProgram(std::vector<std::string> arguments, const GameRunLimits& limits = {}) {
    arguments.insert(arguments.begin(), SNOUT_GAME_PROGRAM);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit processor{20, 20};
        ::setrlimit(RLIMIT_CPU, &processor);
        if (limits.fileSizeLimit) {
            const rlimit size{*limits.fileSizeLimit, *limits.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        ::alarm(limits.wallSeconds);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    GameRun run;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        run.errorText.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}
