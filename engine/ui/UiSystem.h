#pragma once

#include "engine/core/EngineSystem.h"

// The interface's part of the frame: before Update it lays out the canvases and routes the
// pointers; the render system calls Paint after the cameras have drawn.
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Instance();

    void BeforeUpdate() override;
    void Reset() override;
    // Draws every canvas, lowest sorting order first.
    static void Paint();

private:
    UiSystem() = default;
};
