#pragma once

#include "engine/render/Display.h"
#include "engine/render/WindowFit.h"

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
    // How the size asked for meets the display the window opens on.
    enum class eSizing {
        EXACT,          // a size the user chose for this run
        SHRINK_TO_FIT,  // a stored size, made smaller when it no longer fits
        FIRST_START,    // no size yet: as tall as the display's usable area holds
    };
    // Opens the window in window units, centred in the display's usable area with its frame
    // (FIRST_START ignores the size given); check IsOpen(). The window class names the window
    // to docks and task bars, as the desktop entry's StartupWMClass does.
    WindowDisplay(int width, int height, bool fullscreen, eSizing sizing, const char* windowClass);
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
    // Once shown, the window manager's real frame replaces the guess the window was placed by.
    void FitToFrame(eSizing sizing);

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
