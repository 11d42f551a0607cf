/*
 * Starts an Xvfb child process for tests and learns its display number through a pipe, blocking
 * until the number arrives or the child's end closes. A failure on the way throws nothing: the
 * display stays empty, and IsRunning returns false. Kill, which the destructor also calls, ends
 * and reaps the child. The fixture looks for the needed programs in SetUp, before the test body
 * runs.
 */
#include "tests/harness/VirtualScreen.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {
bool OnPath(const std::string& program) {
    return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" && std::string_view(ci) != "0";
}
}  // namespace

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
    // The number may come in pieces, so reading goes on to the newline. If Xvfb fails to start,
    // its exit closes the last write end, read returns 0 and the display stays empty.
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
    // kill with -1 would signal every process it may, and with 0 the caller's own group.
    if (server <= 0) return;
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
    // Makes a second Kill, such as the destructor's, do nothing instead of signalling a pid that
    // may be reused.
    server = -1;
}

OnVirtualScreen::OnVirtualScreen(std::vector<std::string> programsBesideXvfb)
    : programs(std::move(programsBesideXvfb)) {
    programs.insert(programs.begin(), "Xvfb");
}

void OnVirtualScreen::SetUp() {
    std::vector<std::string> missing;
    for (const std::string& program : programs) {
        if (!OnPath(program)) missing.push_back(program);
    }
    if (missing.empty()) return;
    std::string named = missing.front();
    // Three missing programs a, b and c read "a, b or c".
    for (std::size_t i = 1; i < missing.size(); ++i)
        named += (i + 1 == missing.size() ? " or " : ", ") + missing[i];
    if (UnderCi()) FAIL() << "CI lacks " << named << ", so the real window would go untested";
    GTEST_SKIP() << "no " << named
                 << " here (scripts/deps.sh --tests installs them), so the real window is not "
                 << "tested";
}
