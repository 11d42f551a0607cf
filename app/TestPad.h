#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <optional>
#include <string>

// The game pad of the tests that drive the real window (--test-pad FILE): a virtual joystick
// made by SDL with a game-controller mapping, so that its presses take the whole way a
// plugged-in pad's do, from SDL's controller events through Gamepads to the keys. Each line
// appended to the file names one button (a, b, start, up, down, left or right), pressed in one
// frame and let go in the next; an unknown name is logged and passed over.
class TestPad final {
public:
    // Needs SDL's controller support started (Gamepads::Start). Without the file or the
    // virtual joystick, it logs why and presses nothing.
    explicit TestPad(const std::string& file);
    ~TestPad();
    TestPad(const TestPad&) = delete;
    TestPad& operator=(const TestPad&) = delete;

    // Once a frame, before the window's events are read: lets go of the last press, or
    // presses the next button the file names.
    void Feed();

    // The mapping's buttons, as SDL's virtual joystick numbers them.
    static std::optional<int> ButtonNamed(const std::string& name);

    // A line longer than this names no button; its bytes are dropped.
    static constexpr std::size_t kMaxLine = 64;

private:
    std::optional<std::string> NextLine();

    int device = -1;
    SDL_Joystick* joystick = nullptr;
    int input = -1;
    std::string unread;
    std::optional<int> held;
};
