#pragma once

#include "engine/core/Vector2.h"

#include <optional>
#include <string_view>

class GameObject;

// Finds where a named object is on screen, for scripted taps: the centre of an interface
// control's rectangle, or of a sprite as the first camera that sees it shows it (else the
// main camera's view of the object's position). In window pixels from the top left.
class ScreenLocator final {
public:
    static std::optional<Vector2> Locate(std::string_view name);
    static std::optional<Vector2> Locate(const GameObject& object);
};
