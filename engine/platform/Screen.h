#pragma once

// The size of the drawing surface in pixels (the window's drawable size, or the headless
// surface). Touch and swipe distances are measured in these pixels.
class Screen final {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int newWidth, int newHeight);
    static void SetDpi(float newDpi);
};
