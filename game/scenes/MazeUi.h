#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>

class Button;
class GameObject;
class Image;
class Text;

// Interface pieces of the maze scenes, in reference units of the 1080 × 1920 canvas, and the
// two panels that "Gameplay" and the duel scene share.
namespace MazeUi {
inline constexpr Color kInk = Color::FromBytes(59, 42, 32);

struct Placement {
    Vector2 anchor{0.5F, 0.5F};
    Vector2 position;
    Vector2 size{100.0F, 100.0F};
};

GameObject& CreateRect(const std::string& name, GameObject& parent, Placement placement);
// A rectangle that fills its parent.
GameObject& CreateStretched(const std::string& name, GameObject& parent);
Image& CreateImage(const std::string& name, GameObject& parent, std::string sprite, Placement placement);
Text& CreateLabel(const std::string& name, GameObject& parent, Placement placement, int fontSize);
Button& CreateButton(const std::string& name, GameObject& parent, std::string sprite, Placement placement);

// The level-complete panel with its LevelEnd, hidden unless shown is true.
GameObject& BuildCompletedScreen(GameObject& canvas, bool shown);
// The pause panel: a dimmed cover holding the board with its PausePanel; hidden.
GameObject& BuildPausedScreen(GameObject& canvas);
}  // namespace MazeUi
