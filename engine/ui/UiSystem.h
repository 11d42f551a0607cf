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
    // Asks for every interface picture of the scene, shown or not yet, at its drawn size.
    static void PreparePictures(bool shownOnly);

private:
    friend class EngineState<UiSystem>;
    UiSystem() = default;
};
