#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// Building blocks of the menu and minigame screens: a camera, a canvas and interface pieces
// placed by an anchor in the parent's rectangle and an offset from it, in 1080 × 1920
// reference units.
class SceneUi final {
public:
    static constexpr Vector2 kCentre{0.5F, 0.5F};
    static const Color kInk;
    static const Color kCream;
    // The veil behind a panel that covers the screen.
    static const Color kDim;

    static GameObject& AddCamera(Color background);
    static GameObject& AddCanvas();
    static RectTransform& AddPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size);
    // Fills the parent's rectangle.
    static RectTransform& AddFullScreen(const std::string& name, GameObject& parent);
    static Image& AddPicture(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size);
    static Button& AddButton(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size);
    static Text& AddLabel(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                          Color color, Vector2 position, Vector2 size);
};
