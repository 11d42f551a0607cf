/*
 * Plays the lines of a file as presses on a virtual SDL controller. The constructor opens the
 * file, attaches the device, registers its mapping and opens it, in that order; if a step fails,
 * joystick stays null and Feed does nothing. Feed then alternates between letting go of the held
 * press and applying the one NextLine and Named give it.
 */
#include "app/TestPad.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace {
constexpr int kAxes = 2;
// Must exceed the highest button number in kPresses, which is 14.
constexpr int kButtons = 15;
constexpr int kStickX = 0;
constexpr int kStickY = 1;
constexpr Sint16 kFullTilt = 32767;
// The numbers must agree with kMapping: start is button 6 here and b6 there.
struct NamedPress {
    const char* name;
    TestPad::Press press;
};
// Up the stick is negative in SDL.
constexpr std::array<NamedPress, 11> kPresses = {{{"a", {false, 0, 0}},
                                                  {"b", {false, 1, 0}},
                                                  {"start", {false, 6, 0}},
                                                  {"up", {false, 11, 0}},
                                                  {"down", {false, 12, 0}},
                                                  {"left", {false, 13, 0}},
                                                  {"right", {false, 14, 0}},
                                                  {"stick-up", {true, kStickY, -kFullTilt}},
                                                  {"stick-down", {true, kStickY, kFullTilt}},
                                                  {"stick-left", {true, kStickX, -kFullTilt}},
                                                  {"stick-right", {true, kStickX, kFullTilt}}}};
// A pad of SDL's own making is known to its controller interface only through a mapping.
constexpr const char* kMapping =
    ",Snoutabout test pad,a:b0,b:b1,start:b6,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1";
}  // namespace

TestPad::TestPad(const std::string& file) {
    // Without blocking, a pipe with no writer or no data cannot hold up the frame.
    input = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (input < 0) {
        Log::Error("--test-pad " + file + ": cannot be read, so no test pad");
        return;
    }
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, 0);
    if (device < 0) {
        Log::Error(std::string("No test pad: ") + SDL_GetError());
        return;
    }
    // SDL writes 32 hexadecimal digits and a terminator, which fit here. The GUID opens the
    // mapping and ties it to this device.
    std::array<char, 64> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid.data(), static_cast<int>(guid.size()));
    SDL_GameControllerAddMapping((std::string(guid.data()) + kMapping).c_str());
    joystick = SDL_JoystickOpen(device);
}

TestPad::~TestPad() {
    // Each step has its own guard because the constructor can return early; the joystick is closed
    // before its device is detached.
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    if (input >= 0) ::close(input);
}

std::optional<TestPad::Press> TestPad::Named(const std::string& name) {
    for (const NamedPress& named : kPresses) {
        if (name == named.name) return named.press;
    }
    return std::nullopt;
}

std::optional<std::string> TestPad::NextLine() {
    std::array<char, 256> buffer{};
    // Nothing new gives 0 or -1 and leaves unread as it was. The descriptor keeps its place, so a
    // later call picks up appended lines.
    const ssize_t count = ::read(input, buffer.data(), buffer.size());
    if (count > 0) unread.append(buffer.data(), static_cast<std::size_t>(count));
    const std::size_t end = unread.find('\n');
    if (end == std::string::npos) {
        // Only a line still without its end is dropped here, once it passes 64 bytes.
        if (unread.size() > kMaxLine) unread.clear();
        return std::nullopt;
    }
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

void TestPad::Apply(const Press& press, bool down) {
    if (press.axis) {
        SDL_JoystickSetVirtualAxis(joystick, press.number, down ? press.value : Sint16{0});
    } else {
        SDL_JoystickSetVirtualButton(joystick, press.number, down ? SDL_PRESSED : SDL_RELEASED);
    }
}

void TestPad::Feed() {
    if (joystick == nullptr) return;
    // The return keeps press and release in separate calls: for lines a and b, four calls give a
    // down, a up, b down, b up.
    if (held) {
        Apply(*held, false);
        held.reset();
        return;
    }
    const std::optional<std::string> line = NextLine();
    if (!line || line->empty()) return;
    // An unknown name leaves held empty, so the next call goes straight to the following line.
    held = Named(*line);
    if (!held) {
        Log::Error("Test pad: no button named '" + line->substr(0, kMaxLine) + "'");
        return;
    }
    Apply(*held, true);
}
