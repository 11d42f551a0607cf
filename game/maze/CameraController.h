#pragma once

#include "engine/core/Behaviour.h"

class MazeHolder;
class SpriteRenderer;

// On the main camera of "Gameplay": fits the view to the maze and the screen's shape, and
// shows the theme's background.
class CameraController final : public Behaviour {
public:
    MazeHolder* mazeHolder = nullptr;
    SpriteRenderer* background = nullptr;

    void OnStart() override;
    void SetCameraSize();
    // The margin in cells around the maze: narrow screens need more height for the width.
    static float MarginFor(float aspect);

private:
    void CoverViewWithBackground();
};
