/*
 * Keeps the drawing surface's size and dpi as engine state. The setters store what they get
 * unchecked, and the starting values hold until then.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Engine.h"

namespace {
struct Surface {
    int width = 540;
    int height = 960;
    float dpi = 160.0F;
};
EngineState<Surface> surface;
}  // namespace

int Screen::Width() { return surface->width; }

int Screen::Height() { return surface->height; }

float Screen::Dpi() { return surface->dpi; }

void Screen::SetSize(int newWidth, int newHeight) {
    surface->width = newWidth;
    surface->height = newHeight;
}

void Screen::SetDpi(float newDpi) { surface->dpi = newDpi; }
