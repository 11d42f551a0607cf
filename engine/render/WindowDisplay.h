#pragma once

#include "engine/render/Display.h"

#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Texture;

// A resizable, high-DPI aware SDL window with the renderer WindowRenderer chooses. Drawing
// through the graphics card (vsynced), frames go into a texture of the window's drawable
// size, copied to the window when presented, so the last frame can still be read after it
// is shown; its back buffer would not keep it. Drawing in software, they go straight into
// the window's own surface, which keeps them, and which is the frame in memory that
// Graphics blends onto.
class WindowDisplay final : public Display {
public:
    // Opens the window at the given size in window units; check IsOpen().
    WindowDisplay(int width, int height, bool fullscreen);
    ~WindowDisplay() override;

    bool IsOpen() const { return renderer != nullptr; }
    const std::string& OpenError() const { return openError; }
    bool IsWindowed() const override { return true; }
    bool BeginFrame() override;
    // Only what changed reaches the window: nothing for a frame like the last, and in
    // software only the rectangles drawn again.
    bool Present() override;
    bool WriteFrame(const std::filesystem::path& file) override;

    // The window's icon, from a sprite (drawn at the size window managers ask most for).
    void SetIcon(std::string_view spritePath);
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override;
    // Window units to drawable pixels (they differ on high-DPI screens).
    float PixelsPerWindowUnitX() const;
    float PixelsPerWindowUnitY() const;
    // The drawable size in pixels; Screen follows it.
    void SyncScreenSize();
    // The window was uncovered or changed: the next frame is drawn and shown whole.
    void RedrawWhole();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool drawsOnWindowSurface = false;
    SDL_Texture* frame = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    // Frames shown whole, shown in part, and not shown for being like the last.
    long shownWhole = 0;
    long shownInPart = 0;
    long unchanged = 0;
    std::string openError;
};
