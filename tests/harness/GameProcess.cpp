#include "tests/harness/GameProcess.h"

#include "tests/harness/TestApp.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream input(file);
    std::stringstream contents;
    contents << input.rdbuf();
    return contents.str();
}

// A process's end is waited for by looking every few milliseconds, within a bound of time.
constexpr auto kLook = std::chrono::milliseconds(5);
}  // namespace

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    outputFile = TestApp::MakeTempFolder() / "output.txt";
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string output = outputFile.string();
    child = ::fork();
    if (child == 0) {
        for (const std::string& variable : environment) ::putenv(const_cast<char*>(variable.c_str()));
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

GameProcess::~GameProcess() {
    if (child > 0 && !exitCode) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    std::error_code error;
    std::filesystem::remove_all(outputFile.parent_path(), error);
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
            break;
        }
        if (Clock::now() >= end) break;
        std::this_thread::sleep_for(kLook);
    }
    return exitCode;
}

bool GameProcess::WaitForText(const std::filesystem::path& file, const std::string& text,
                              double seconds) const {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        if (ReadWhole(file).find(text) != std::string::npos) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(kLook);
    }
}

std::string GameProcess::Output() const { return ReadWhole(outputFile); }

VirtualScreen::VirtualScreen(int width, int height) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ends[1]);
    server = ::fork();
    if (server == 0) {
        ::close(ends[0]);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    // Xvfb writes its display number once it takes connections.
    std::string number;
    std::array<char, 16> buffer{};
    for (ssize_t count = 0; (count = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
        number.append(buffer.data(), static_cast<std::size_t>(count));
        if (number.find('\n') != std::string::npos) break;
    }
    ::close(ends[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display = ":" + number;
}

VirtualScreen::~VirtualScreen() { Kill(); }

void VirtualScreen::Kill() {
    if (server <= 0) return;
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
    server = -1;
}
