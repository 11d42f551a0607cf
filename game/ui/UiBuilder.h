#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// Building blocks of every screen: a camera, a canvas and interface pieces placed by an
// anchor in the parent's rectangle and an offset from it, in 1080 × 1920 reference units.
// Pictures and labels let taps through; buttons and covers take them.
class UiBuilder final {
public:
    static constexpr Vector2 kCentre{0.5F, 0.5F};
    static constexpr Color kInk = Color::FromBytes(59, 42, 32);
    static constexpr Color kCream = Color::FromBytes(255, 249, 230);
    // The veil behind a panel that covers the screen.
    static constexpr Color kDim = Color::FromBytes(20, 12, 8, 170);

    static GameObject& AddCamera(Color background);
    static GameObject& AddCanvas();
    static RectTransform& AddPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size);
    // Fills the parent's rectangle.
    static RectTransform& AddFullScreen(const std::string& name, GameObject& parent);
    // Fills the parent's rectangle (the screen when there is no parent) with one colour and
    // takes every tap, so that nothing under it reacts.
    static Image& AddCover(const std::string& name, GameObject* parent, Color color);
    // The heads-up display tagged "TopHUD" along the top of the canvas. Its first child is the
    // spacer that the advertising controller makes as tall as a banner; the returned bar, a
    // full-width strip barHeight units tall, hangs from the spacer's bottom edge, so that
    // every piece placed on it moves down below a banner.
    static GameObject& AddTopHud(GameObject& canvas, float barHeight);
    static constexpr int kTopHudSpacerChild = 0;
    static constexpr int kSpacerBarChild = 0;
    static Image& AddPicture(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size);
    static Button& AddButton(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size);
    static Text& AddLabel(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                          Color color, Vector2 position, Vector2 size);
};
