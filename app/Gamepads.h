#pragma once

#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <map>
#include <optional>

// Game controllers through SDL's game-controller interface, as keys: the d-pad and the left
// stick are the arrows, A is Return, B is Escape (back) and Start is the pause key. Controllers
// plugged in while the game runs work at once; one unplugged lets go of what it held.
class Gamepads final {
public:
    Gamepads() = default;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    // The open controllers go with the move.
    Gamepads(Gamepads&& other) noexcept;
    Gamepads& operator=(Gamepads&&) = delete;
    ~Gamepads() { Stop(); }

    // Starts SDL's controllers; those already plugged in arrive as "added" events. False when
    // SDL has no controller support here.
    bool Start();
    void Stop();

    // Takes the controller events among the window's; false for any other event.
    bool Handle(const SDL_Event& event);

    // A stick this far from the centre (of 32767) presses its arrow, and lets go inside the
    // smaller distance, so that a stick resting near the edge does not flutter.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 10000;

    // The key of a controller button, if it has one.
    static std::optional<eKey> KeyOf(Uint8 button);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        // The arrow each stick axis holds down, if any.
        std::optional<eKey> horizontal;
        std::optional<eKey> vertical;
        Sint16 x = 0;
        Sint16 y = 0;
    };
    void Axis(Pad& pad, const SDL_ControllerAxisEvent& axis);
    void Close(SDL_JoystickID id);

    std::map<SDL_JoystickID, Pad> pads;
    bool started = false;
};
