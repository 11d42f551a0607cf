#pragma once

#include <filesystem>

struct SDL_Renderer;

// Where frames are drawn: a window, or a surface in memory when headless.
class Display {
public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    virtual ~Display() = default;

    virtual bool IsWindowed() const = 0;
    // Full screen or a window; a display in memory has no such choice.
    virtual void SetFullscreen(bool /*fullscreen*/) {}
    virtual bool IsFullscreen() const { return false; }
    // Makes the frame's drawing surface current (at the screen's size); the drawing clears
    // it. False when there is nothing to draw on.
    virtual bool BeginFrame() = 0;
    // Shows the drawn frame; false when nothing new was shown (headless, or a window whose
    // frame did not change).
    virtual bool Present() = 0;
    // Writes the last drawn frame as a PNG; false (with a log line) when it cannot.
    virtual bool WriteFrame(const std::filesystem::path& file) = 0;

protected:
    // Reads the renderer's current target and writes it as an opaque PNG.
    static bool SaveTarget(SDL_Renderer* renderer, const std::filesystem::path& file);
};
