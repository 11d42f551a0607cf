#pragma once

// Where a window goes on a display's usable area (the screen less its panels and docks), in
// window units. A window's frame is the window manager's decoration around it (the title bar
// most of all), which the window's own size leaves out.
struct WindowArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowArea&) const = default;
};

struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const WindowFrame&) const = default;
};

class WindowFit final {
public:
    // Kept free between the framed window and each edge of the usable area.
    static constexpr int kMargin = 24;
    // The frame assumed until the window manager tells the real one: a title bar.
    static constexpr WindowFrame kFrameGuess{40, 0, 0, 0};
    // No window is made smaller than this, even on a usable area too small for it.
    static constexpr int kSmallest = 120;

    // A first start: portrait (9:16), as tall as the usable area holds with frame and
    // margins, and never wider than it holds.
    static WindowArea FirstStart(const WindowArea& usable, const WindowFrame& frame);
    // A stored size, shrunk keeping its shape until it fits with frame and margins;
    // unchanged when it fits already.
    static WindowArea Shrunk(int width, int height, const WindowArea& usable, const WindowFrame& frame);
    // The window of that size with its frame centred in the usable area (the position is
    // the window's own top left, inside the frame).
    static WindowArea Centred(int width, int height, const WindowArea& usable, const WindowFrame& frame);
    // Whether the window with its frame lies wholly inside the area.
    static bool Inside(const WindowArea& window, const WindowFrame& frame, const WindowArea& area);
};
