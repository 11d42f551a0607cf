#pragma once

#include "engine/core/EngineSystem.h"

template <typename T>
class EngineState;

// The interface's part of the frame: before Update it lays out the canvases and routes the
// pointers; the render system calls Paint after the cameras have drawn.
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Instance();

    void BeforeUpdate() override;
    // Draws every canvas, lowest sorting order first.
    static void Paint();

private:
    friend class EngineState<UiSystem>;
    UiSystem() = default;
};
