/*
 * Turns SDL's controller events into key presses and a stick position for Input. Handle takes each
 * event: it opens or closes controllers, passes buttons through KeyOf and gives stick motion to
 * Axis. Open controllers sit in one map by SDL instance id, each with the arrows its stick holds
 * down. Start and Stop bracket a single use of SDL's controller subsystem.
 */
#include "app/Gamepads.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>
#include <utility>

// The source is left empty and not started, so the Stop in its destructor returns at once instead
// of closing the controllers that moved here.
Gamepads::Gamepads(Gamepads&& other) noexcept
    : pads(std::exchange(other.pads, {})), started(std::exchange(other.started, false)) {}

bool Gamepads::Start() {
    // SDL counts subsystem starts, so the flag keeps one start for the one quit in Stop.
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("No game controllers: ") + SDL_GetError());
        return false;
    }
    started = true;
    // Those plugged in before the start arrive as "added" events too.
    return true;
}

void Gamepads::Stop() {
    // Close erases its entry, which is what ends the loop below. The controllers must be closed
    // before their subsystem quits.
    if (!started) return;
    while (!pads.empty()) Close(pads.begin()->first);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

std::optional<eKey> Gamepads::KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return eKey::UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return eKey::DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return eKey::LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return eKey::RIGHT;
        case SDL_CONTROLLER_BUTTON_A:
            return eKey::ENTER;
        case SDL_CONTROLLER_BUTTON_B:
            return eKey::ESCAPE;
        case SDL_CONTROLLER_BUTTON_START:
            return eKey::PAUSE;
        default:
            return std::nullopt;
    }
}

bool Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // The event names a device index; the controller's events name its instance.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller == nullptr) {
                Log::Info(std::string("A game controller could not be opened: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // SDL counts opens of the same controller. One already in the map gives the extra open
            // back, so that the single close in Close is enough.
            if (pads.contains(id)) {
                SDL_GameControllerClose(controller);
                return true;
            }
            pads[id].controller = controller;
            const char* name = SDL_GameControllerName(controller);
            Log::Info(std::string("Game controller: ") + (name != nullptr ? name : "unnamed"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // True says only that the event was a controller's; one from a controller not in the
            // map presses nothing.
            if (!pads.contains(event.cbutton.which)) return true;
            if (const auto key = KeyOf(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    Input::KeyDown(*key);
                } else {
                    Input::KeyUp(*key);
                }
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = pads.find(event.caxis.which);
            if (found != pads.end()) Axis(found->second, event.caxis);
            return true;
        }
        default:
            return false;
    }
}

void Gamepads::Axis(Pad& pad, const SDL_ControllerAxisEvent& axis) {
    const bool horizontal = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    std::optional<eKey>& held = horizontal ? pad.horizontal : pad.vertical;
    const int value = axis.value;
    (horizontal ? pad.x : pad.y) = axis.value;
    // Up the stick is negative in SDL and positive in the game.
    const auto tilt = [](Sint16 raw) { return static_cast<float>(raw) / 32767.0F; };
    // Both axes are sent whichever moved, the other from its last stored value.
    Input::SetStick({tilt(pad.x), -tilt(pad.y)});
    // Starting from the held arrow makes the range between the two distances keep things as they
    // are: at 12000, RIGHT stays down after 17000, but nothing is pressed on the way out from 0.
    std::optional<eKey> wanted = held;
    if (std::abs(value) >= kStickPress) {
        // Down the stick's axis is positive.
        wanted = horizontal ? (value > 0 ? eKey::RIGHT : eKey::LEFT) : (value > 0 ? eKey::DOWN : eKey::UP);
    } else if (std::abs(value) <= kStickRelease) {
        wanted.reset();
    }
    if (wanted == held) return;
    // A swing from 17000 to -17000 lets go of RIGHT before it presses LEFT, so one axis never
    // holds both.
    if (held) Input::KeyUp(*held);
    if (wanted) Input::KeyDown(*wanted);
    held = wanted;
}

void Gamepads::Close(SDL_JoystickID id) {
    const auto found = pads.find(id);
    // A controller that failed to open has no entry, so its removal ends here.
    if (found == pads.end()) return;
    for (const std::optional<eKey>& held : {found->second.horizontal, found->second.vertical}) {
        if (held) Input::KeyUp(*held);
    }
    Input::SetStick({});
    SDL_GameControllerClose(found->second.controller);
    pads.erase(found);
}
