#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class RectTransform;

// Something drawn on a canvas within its object's RectTransform: an image or a text.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointers find it (and so the controls above it).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Draws with the given alpha of the canvas groups above.
    virtual void DrawUi(float groupAlpha) = 0;

    // Set by the control that uses this graphic as its look (pressed, disabled).
    Color tint = Color::White();

protected:
    Color DrawColor(float groupAlpha) const {
        Color drawn = color * tint;
        drawn.a *= groupAlpha;
        return drawn;
    }
};
