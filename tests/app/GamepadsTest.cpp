#include "app/Gamepads.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Selectable.h"
#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"
#include "game/scenenames/MinigameSceneNames.h"
#include "tests/harness/TestApp.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {
// A controller made by SDL itself and described by a controller mapping, so that its presses
// take the same way through SDL's game-controller interface as a real one's.
class VirtualPad final {
public:
    explicit VirtualPad(Gamepads& gamepads) : pads(gamepads) {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 15, 0);
        if (index < 0) return;
        char guid[64] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        const std::string mapping = std::string(guid) +
                                    ",Snoutabout test pad,a:b0,b:b1,start:b6,dpup:b11,dpdown:b12,dpleft:b13,"
                                    "dpright:b14,leftx:a0,lefty:a1";
        SDL_GameControllerAddMapping(mapping.c_str());
        joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick != nullptr && SDL_IsGameController(index) == SDL_TRUE; }
    void Button(int button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        Pump();
    }
    void Axis(int axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        Pump();
    }
    void Unplug() {
        if (joystick == nullptr) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(index);
        Pump();
    }
    // What the window loop does with the events each frame.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) pads.Handle(event);
    }

private:
    Gamepads& pads;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kDown = 12;

void Press(TestApp& app, VirtualPad& pad, int button) {
    pad.Button(button, true);
    app.StepFrames(2);
    pad.Button(button, false);
    app.StepFrames(2);
}

std::string FocusedName() {
    const Selectable* focused = KeyFocus::Focused();
    return focused != nullptr ? focused->gameObject().name() : "";
}
}  // namespace

// Plugged in while the game runs: the d-pad shows and moves the focus, A presses, B goes
// back, and the left stick moves the focus as the arrows do, without fluttering.
TEST(Gamepads, AControllerPluggedInWhileRunningPlaysTheMenus) {
    TestApp app("MainMenu", 1234);
    app.StepSeconds(4.0);
    Gamepads pads;
    ASSERT_TRUE(pads.Start());
    VirtualPad pad(pads);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pad.Pump();

    Press(app, pad, kDown);
    EXPECT_EQ(FocusedName(), "buttonEasy");
    Press(app, pad, kA);
    ASSERT_TRUE(app.StepUntil([] { return SceneManager::ActiveSceneName() == "LevelSelect"; }, 10.0));
    app.StepSeconds(1.0);
    Press(app, pad, kB);
    ASSERT_TRUE(app.StepUntil([] { return SceneManager::ActiveSceneName() == "MainMenu"; }, 10.0));
    app.StepSeconds(1.0);

    Press(app, pad, kDown);
    const std::string first = FocusedName();
    ASSERT_FALSE(first.empty());
    // Down the stick, wobbling near the edge: one move. Back to the middle lets go.
    for (const Sint16 value : {Sint16{30000}, Sint16{14000}, Sint16{30000}}) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, value);
        app.StepFrames(2);
    }
    EXPECT_TRUE(Input::GetKey(eKey::DOWN));
    const std::string second = FocusedName();
    EXPECT_NE(second, first);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    app.StepFrames(2);
    EXPECT_FALSE(Input::GetKey(eKey::DOWN));
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    app.StepFrames(2);
    EXPECT_NE(FocusedName(), second);
    // Unplugged while held: the arrow is let go.
    pad.Unplug();
    app.StepFrames(2);
    EXPECT_FALSE(Input::GetKey(eKey::DOWN));
}

// Air hockey's paddle follows the left stick within its half, and stays when it is let go.
TEST(Gamepads, TheLeftStickMovesTheAirHockeyPaddle) {
    TestApp app(std::string(MinigameSceneNames::kAirHockey), 1234);
    app.StepSeconds(4.0);
    Gamepads pads;
    ASSERT_TRUE(pads.Start());
    VirtualPad pad(pads);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pad.Pump();
    const GameObject* paddle =
        GameObject::FindObjectOfType<Game6AirHockeyPlayerMovement>() != nullptr
            ? &GameObject::FindObjectOfType<Game6AirHockeyPlayerMovement>()->gameObject()
            : nullptr;
    ASSERT_NE(paddle, nullptr);
    const Vector3 start = paddle->transform().position();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    app.StepSeconds(0.2);
    const Vector3 moved = paddle->transform().position();
    EXPECT_GT(moved.x, start.x + 0.1F);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    app.StepSeconds(3.0);
    const float right = paddle->transform().position().x;
    app.StepSeconds(0.5);
    EXPECT_NEAR(paddle->transform().position().x, right, 0.01F) << "held at its half's edge";
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    app.StepSeconds(0.5);
    EXPECT_NEAR(paddle->transform().position().x, right, 0.05F) << "let go, it stays";
}
