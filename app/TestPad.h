#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <optional>
#include <string>

// The game pad of the tests that drive the real window (--test-pad FILE): a virtual joystick
// made by SDL with a game-controller mapping, so that its presses take the whole way a
// plugged-in pad's do, from SDL's controller events through Gamepads to the keys. Each line
// appended to the file names one button (a, b, start, up, down, left or right) or a full tilt
// of the left stick (stick-up, stick-down, stick-left, stick-right), pressed in one frame and
// let go in the next; an unknown name is logged and passed over.
class TestPad final {
public:
    // Needs SDL's controller support started (Gamepads::Start). Without the file or the
    // virtual joystick, it logs why and presses nothing.
    explicit TestPad(const std::string& file);
    ~TestPad();
    TestPad(const TestPad&) = delete;
    TestPad& operator=(const TestPad&) = delete;

    // Once a frame, before the window's events are read: lets go of the last press, or
    // presses what the file names next.
    void Feed();

    // A button by its number, or a stick axis by its number tilted to a value.
    struct Press {
        bool axis = false;
        int number = 0;
        Sint16 value = 0;
    };
    // What a line names, in the numbering of the pad's mapping.
    static std::optional<Press> Named(const std::string& name);

    // A line longer than this names nothing; its bytes are dropped.
    static constexpr std::size_t kMaxLine = 64;

private:
    std::optional<std::string> NextLine();
    void Apply(const Press& press, bool down);

    int device = -1;
    SDL_Joystick* joystick = nullptr;
    int input = -1;
    std::string unread;
    std::optional<Press> held;
};
