#pragma once

// The size of the drawing surface in pixels (the window's drawable size, or the headless
// surface). Touch and swipe distances are measured in these pixels.
class Screen final {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static float Dpi() { return dpi; }
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }
    static void SetDpi(float newDpi) { dpi = newDpi; }

private:
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0F;
};
