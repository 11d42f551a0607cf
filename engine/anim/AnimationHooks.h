#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>

class GameObject;

// How animation tracks reach what the drawing side owns: the colour and the picture of an
// object (a sprite or a UI image). The drawing side installs the setters at start-up;
// until then those tracks change nothing.
class AnimationHooks final {
public:
    using ColorSetter = std::function<void(GameObject&, Color)>;
    using PictureSetter = std::function<void(GameObject&, const std::string&)>;

    static void SetColorSetter(ColorSetter setter);
    static void SetPictureSetter(PictureSetter setter);
    static void ApplyColor(GameObject& object, Color color);
    // A picture by its sprite path.
    static void ApplyPicture(GameObject& object, const std::string& picture);
};
