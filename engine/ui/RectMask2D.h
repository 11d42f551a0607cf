#pragma once

#include "engine/core/Component.h"

// Clips the drawing of the objects below to this object's rectangle, and keeps pointers
// outside it from reaching them (the viewport of a scroll list).
class RectMask2D final : public Component {};
