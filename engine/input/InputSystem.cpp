#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {
EngineState<InputSystem> inputFrame;
}  // namespace

InputSystem& InputSystem::Instance() { return *inputFrame; }

void InputSystem::FrameStart() { Input::BeginFrame(); }
