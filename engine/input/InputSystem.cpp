/*
 * Begins the input state of each frame, and asks for the next frame at once while a touch lasts or
 * the stick is tilted.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {
EngineState<InputSystem> inputFrame;
}  // namespace

InputSystem& InputSystem::Instance() { return *inputFrame; }

void InputSystem::FrameStart() { Input::BeginFrame(); }

std::optional<double> InputSystem::SecondsUntilDue() const {
    const Vector2 stick = Input::Stick();
    if (Input::TouchCount() > 0 || stick.x != 0.0F || stick.y != 0.0F) return 0.0;
    return std::nullopt;
}
