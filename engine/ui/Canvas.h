#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

#include <vector>

// The root of a user interface drawn over every camera. Its children are laid out in
// reference units that scale with the screen: the factor fits the whole 1080 × 1920
// reference inside the screen (width decides on tall phones, height on tablets). The
// canvas object sits at the screen's centre with that factor as its scale, so that world
// positions of interface objects are screen pixels from the bottom left.
class Canvas final : public Component {
public:
    Vector2 referenceResolution{1080.0F, 1920.0F};
    // Canvases draw from the lowest order up; the highest takes pointers first.
    int sortingOrder = 0;

    float ScaleFactor() const;
    // The canvas's rectangle in its own units, around its centre.
    Rect rect() const;
    // Places the canvas object over the screen.
    void Sync();

    // Enabled canvases that lie under no other canvas, lowest sorting order first.
    static std::vector<Canvas*> RootsBySortingOrder();

    void OnCreate() override { Sync(); }
    void OnEnable() override;
    void OnDisable() override;
};
