#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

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

// The fixture of every test of the game's real window. Where Xvfb, or a program the test names
// beside it, is missing, the test is skipped with a message saying so; under CI, which installs
// them all (scripts/deps.sh --tests), it fails instead, so that the window is never left untested
// there unnoticed.
class OnVirtualScreen : public ::testing::Test {
protected:
    explicit OnVirtualScreen(std::vector<std::string> programsBesideXvfb = {});
    void SetUp() override;

private:
    std::vector<std::string> programs;
};
