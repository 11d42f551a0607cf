#pragma once

#include "engine/physics/Collision2D.h"

// A contact change recorded during (or outside) a step, delivered after it.
struct ContactEvent final {
    enum class eKind { TRIGGER_ENTER, TRIGGER_EXIT, COLLISION_ENTER };
    eKind kind = eKind::TRIGGER_ENTER;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    // For collisions, as the first collider sees it.
    Collision2D collision;
};
