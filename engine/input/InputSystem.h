#pragma once

#include "engine/core/EngineSystem.h"

template <typename T>
class EngineState;

// The input's part of the frame: first in every frame, it turns the events fed since the
// last one into the state that Input reports for this frame.
class InputSystem final : public EngineSystem {
public:
    static InputSystem& Instance();

    void FrameStart() override;
    // Every frame while a finger is down or a stick tilted: a hold can count by itself.
    std::optional<double> SecondsUntilDue() const override;

private:
    friend class EngineState<InputSystem>;
    InputSystem() = default;
};
