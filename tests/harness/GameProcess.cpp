#include "tests/harness/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// A process's end and its words are waited for by looking every few milliseconds, within a
// bound of time.
constexpr auto kLook = std::chrono::milliseconds(5);
}  // namespace

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const ProcessLimits& limits) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The environment is made before the fork: the child of a process with threads (the
    // readers of other runs) only sets its limits and descriptors before the exec.
    std::vector<std::string> variables = environment;
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string variable(*inherited);
        const std::string name = variable.substr(0, variable.find('='));
        const bool replaced =
            std::any_of(environment.begin(), environment.end(),
                        [&](const std::string& given) { return given.starts_with(name + "="); });
        if (!replaced) variables.push_back(variable);
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return;
    child = ::fork();
    if (child == 0) {
        if (limits.cpuSeconds) {
            const rlimit processor{*limits.cpuSeconds, *limits.cpuSeconds};
            ::setrlimit(RLIMIT_CPU, &processor);
        }
        if (limits.fileSizeBytes) {
            const rlimit size{*limits.fileSizeBytes, *limits.fileSizeBytes};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (limits.wallSeconds) ::alarm(*limits.wallSeconds);
        // dup2 clears close-on-exec on the copies, which the program keeps.
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return;
    }
    reader = std::thread([this, from = ends[0]] { ReadOutput(from); });
}

GameProcess::~GameProcess() {
    if (child > 0 && !exitCode) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    stopReading = true;
    if (reader.joinable()) reader.join();
}

void GameProcess::ReadOutput(int fromChild) {
    std::array<char, 4096> buffer{};
    for (;;) {
        // Once the process has ended, only what it left in the pipe is read: a child of its own
        // that still holds the pipe open holds up nothing.
        const bool ended = stopReading;
        pollfd ready{fromChild, POLLIN, 0};
        const int polled = ::poll(&ready, 1, ended ? 0 : 50);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) {
            if (ended || polled < 0) break;
            continue;
        }
        const ssize_t count = ::read(fromChild, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        const std::scoped_lock lock(outputLock);
        output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(fromChild);
}

void GameProcess::Signal(int signal) const {
    if (child > 0 && !exitCode) ::kill(child, signal);
}

std::optional<int> GameProcess::WaitFor(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (child > 0 && !exitCode) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        if (Clock::now() >= end) break;
        std::this_thread::sleep_for(kLook);
    }
    if (exitCode && reader.joinable()) {
        // Everything it wrote is in the pipe by now.
        stopReading = true;
        reader.join();
    }
    return exitCode;
}

bool GameProcess::WaitForOutput(const std::string& text, double seconds) const {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (Output().find(text) != std::string::npos) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(kLook);
    }
}

std::string GameProcess::Output() const {
    const std::scoped_lock lock(outputLock);
    return output;
}

GameRun RunGameProgram(const std::string& program, const std::vector<std::string>& arguments,
                       const GameRunLimits& limits) {
    GameProcess game(
        program, arguments, {},
        ProcessLimits{
            .cpuSeconds = 20, .fileSizeBytes = limits.fileSizeLimit, .wallSeconds = limits.wallSeconds});
    GameRun run;
    // The alarm ends a hang; the wait goes a little beyond it, so that its signal is what
    // the run shows.
    const std::optional<int> code = game.WaitFor(limits.wallSeconds + 10.0);
    if (code && *code >= 0) run.exitCode = *code;
    run.signal = game.EndSignal();
    run.errorText = game.Output();
    return run;
}
