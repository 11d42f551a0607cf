/*
 * Opens the window with its renderer, keeps the Screen size in step with it and brackets each
 * frame. BeginFrame points Graphics at a target, the caller draws, and Present shows the result.
 * With a software renderer the target is the window's own surface, and changed parts can be sent
 * alone; otherwise it is a frame texture that outlives the present and is copied to the window. A
 * failed opening leaves the renderer null, which BeginFrame and Present answer with false.
 */
#include "engine/render/WindowDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/LostDisplay.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WindowRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#if !defined(__EMSCRIPTEN__)
namespace {
// The area without taskbars and the like, or the display's full bounds when that cannot be told.
// If both calls fail a default area is returned, so callers check for a positive width and height
// before fitting to it.
WindowArea UsableArea(int displayIndex) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0 &&
        SDL_GetDisplayBounds(displayIndex, &usable) != 0) {
        return {};
    }
    return {usable.x, usable.y, usable.w, usable.h};
}

// FIRST_START ignores the given width and height and takes its size from the usable area alone;
// EXACT leaves the switch and is only centred.
WindowArea Placed(int width, int height, WindowDisplay::eSizing sizing, const WindowArea& usable,
                  const WindowFrame& frame) {
    switch (sizing) {
        case WindowDisplay::eSizing::FIRST_START:
            return WindowFit::FirstStart(usable, frame);
        case WindowDisplay::eSizing::SHRINK_TO_FIT:
            return WindowFit::Shrunk(width, height, usable, frame);
        case WindowDisplay::eSizing::EXACT:
            break;
    }
    return WindowFit::Centred(width, height, usable, frame);
}
}  // namespace
#endif

WindowDisplay::WindowDisplay(int width, int height, bool fullscreen, eSizing sizing,
                             const char* windowClass) {
    WindowRenderer::PrepareVideo();
    // SDL's X11 and Wayland windows take their class from these variables (not hints) when
    // made; one the user set stays.
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        openError = SDL_GetError();
        return;
    }
    LostDisplay::Watch();
    // This centred placing stands when the display reports no usable area, and on a web page.
    WindowArea placed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
#if !defined(__EMSCRIPTEN__)
    // A page's canvas has the size the page gives it; a desktop window fits its display.
    const WindowArea usable = UsableArea(0);
    // The real frame is unknown until the window exists, so a guess is used here and FitToFrame
    // corrects the result afterwards.
    if (usable.width > 0 && usable.height > 0)
        placed = Placed(width, height, sizing, usable, WindowFit::kFrameGuess);
#endif
#if defined(__EMSCRIPTEN__)
    // A page's canvas draws at one pixel per CSS pixel: a phone's two or three device pixels
    // to each would be four to nine times the software drawing of every frame.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("Snoutabout", placed.x, placed.y, placed.width, placed.height, flags);
    if (window == nullptr) {
        openError = SDL_GetError();
        return;
    }
    renderer = WindowRenderer::Create(window);
    // The error text is taken before the window is destroyed, since that call could replace it.
    // Clearing the pointer keeps the destructor from destroying the window twice.
    if (renderer == nullptr) {
        openError = SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("Drawing with ") + info.name);
        // Decides for the window's whole life whether BeginFrame, Present and WriteFrame work on
        // the window surface or on the frame texture.
        drawsOnWindowSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
#if !defined(__EMSCRIPTEN__)
    if (!fullscreen) FitToFrame(sizing);
#endif
    SyncScreenSize();
}

#if !defined(__EMSCRIPTEN__)
// Measures the window as it was really made and moves or shrinks it only if it and its frame reach
// outside the usable area.
void WindowDisplay::FitToFrame(eSizing sizing) {
    WindowFrame decoration = WindowFit::kFrameGuess;
    // Window managers that tell no frame (or none at all) leave the guess standing.
    if (SDL_GetWindowBordersSize(window, &decoration.top, &decoration.left, &decoration.bottom,
                                 &decoration.right) != 0) {
        // SDL sets the borders to zero when it fails, so the guess has to be put back.
        decoration = WindowFit::kFrameGuess;
    }
    // SDL answers with a negative index on failure; the first display is used then.
    const int displayIndex = std::max(SDL_GetWindowDisplayIndex(window), 0);
    const WindowArea usable = UsableArea(displayIndex);
    WindowArea now{};
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (usable.width > 0 && usable.height > 0 && !WindowFit::Inside(now, decoration, usable)) {
        // FIRST_START turns into SHRINK_TO_FIT here: the window already has its first size, which
        // now only needs to be cut down to the real frame. EXACT keeps its size and is just
        // centred again.
        const WindowArea placed =
            Placed(now.width, now.height, sizing == eSizing::EXACT ? sizing : eSizing::SHRINK_TO_FIT, usable,
                   decoration);
        SDL_SetWindowSize(window, placed.width, placed.height);
        SDL_SetWindowPosition(window, placed.x, placed.y);
        now = placed;
    }
    Log::Info("Window " + std::to_string(now.width) + "x" + std::to_string(now.height) + " at " +
              std::to_string(now.x) + "," + std::to_string(now.y) + ", frame " +
              std::to_string(decoration.top) + " " + std::to_string(decoration.left) + " " +
              std::to_string(decoration.bottom) + " " + std::to_string(decoration.right) +
              ", in the usable area " + std::to_string(usable.width) + "x" + std::to_string(usable.height) +
              " at " + std::to_string(usable.x) + "," + std::to_string(usable.y));
}

#endif

WindowDisplay::~WindowDisplay() {
    if (renderer != nullptr) {
        Log::Info("Frames shown whole " + std::to_string(shownWhole) + ", in part " +
                  std::to_string(shownInPart) + ", not shown as unchanged " + std::to_string(unchanged));
        // Textures belong to their renderer, so the library's and the frame go before it is
        // destroyed. Graphics is let go only if it still draws with this renderer, as another
        // display may have taken over.
        if (Graphics::Renderer() == renderer) {
            SpriteLibrary::ReleaseTextures();
            Graphics::SetRenderer(nullptr, 0, 0);
        }
        if (frame != nullptr) SDL_DestroyTexture(frame);
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowDisplay::SyncScreenSize() {
    if (renderer == nullptr) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // An output size of zero leaves the last good size standing. The size must be set before the
    // DPI, because PixelsPerWindowUnitX reads Screen::Width.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
    float dpi = 0.0F;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0F) {
        // The display's DPI counts window units, so it is scaled to output pixels: 96 DPI with 2
        // pixels to a unit gives 192.
        Screen::SetDpi(dpi * PixelsPerWindowUnitX());
    }
}

// A window 800 units wide with an output of 1600 pixels gives 2. Relies on SyncScreenSize having
// stored the output size, and falls back to 1 when the window reports no width.
float WindowDisplay::PixelsPerWindowUnitX() const {
    int units = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &units, &unused);
    return units > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(units) : 1.0F;
}

float WindowDisplay::PixelsPerWindowUnitY() const {
    int units = 0;
    int unused = 0;
    SDL_GetWindowSize(window, &unused, &units);
    return units > 0 ? static_cast<float>(Screen::Height()) / static_cast<float>(units) : 1.0F;
}

void WindowDisplay::SetIcon(std::string_view spritePath) {
    constexpr int kIconPixels = 128;
    const std::string file = SpriteLibrary::FileOf(spritePath).string();
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, kIconPixels, kIconPixels) : nullptr;
    // The loader does not close the stream, so it is closed here whether or not the picture could
    // be read.
    if (stream != nullptr) SDL_RWclose(stream);
    if (icon == nullptr) {
        Log::Error("Window icon " + file + " cannot be read: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

void WindowDisplay::SetFullscreen(bool fullscreen) {
    if (window == nullptr || fullscreen == IsFullscreen()) return;
    SDL_SetWindowFullscreen(window, fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0U);
    // The output size changes with the mode, so it is taken up now instead of at the next
    // BeginFrame.
    SyncScreenSize();
}

bool WindowDisplay::IsFullscreen() const {
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Must come before a frame's drawing. The size is read anew each time, so a resized window is
// followed from the next frame on.
bool WindowDisplay::BeginFrame() {
    if (renderer == nullptr) return false;
    SyncScreenSize();
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (drawsOnWindowSurface) {
        // The surface is fetched every frame because SDL replaces it when the window changes size.
        Graphics::SetRenderer(renderer, width, height, SDL_GetWindowSurface(window));
        Graphics::KeepFramesOnTarget(true);
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    // The texture is remade only when the output size differs or none exists, so its content
    // carries over from frame to frame. After a failed creation the next frame tries again.
    if (frame == nullptr || frameWidth != width || frameHeight != height) {
        if (frame != nullptr) SDL_DestroyTexture(frame);
        frame =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        frameWidth = width;
        frameHeight = height;
        if (frame == nullptr) Log::Error(std::string("No frame texture: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(renderer, frame);
    Graphics::SetRenderer(renderer, width, height);
    // Without a frame texture the target is the window itself, whose content is not kept after a
    // present, so Graphics is told not to count on the last frame.
    Graphics::KeepFramesOnTarget(frame != nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

void WindowDisplay::RedrawWhole() {
    if (renderer != nullptr && Graphics::Renderer() == renderer) Graphics::RedrawWhole();
}

// Returns true only when something was sent to the window; an unchanged frame is counted and left
// as it stands.
bool WindowDisplay::Present() {
    if (renderer == nullptr) return false;
    if (!Graphics::LastFrameChanged()) {
        ++unchanged;
        return false;
    }
    const std::vector<SDL_Rect>& parts = Graphics::LastFrameParts();
    if (drawsOnWindowSurface && !parts.empty()) {
        // The software renderer's present would send the whole surface to the window.
        SDL_RenderFlush(renderer);
        // The flush above carries out SDL's batched drawing first; otherwise the surface would be
        // copied without it.
        SDL_UpdateWindowSurfaceRects(window, parts.data(), static_cast<int>(parts.size()));
        ++shownInPart;
        return true;
    }
    ++shownWhole;
    // The target goes back to the window before the copy, since the frame cannot be copied onto
    // itself. The next BeginFrame selects the frame again.
    if (!drawsOnWindowSurface) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        // The frame covers the whole window, so the window needs no clearing of its own.
        if (frame != nullptr) SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    return true;
}

bool WindowDisplay::WriteFrame(const std::filesystem::path& file) {
    if (renderer != nullptr && drawsOnWindowSurface) return SaveTarget(renderer, file);
    if (renderer == nullptr || frame == nullptr) {
        Log::Error("No frame to capture for " + file.string());
        return false;
    }
    // Present leaves the window as the target, so the frame is selected for saving and the earlier
    // target put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, frame);
    const bool written = SaveTarget(renderer, file);
    SDL_SetRenderTarget(renderer, previous);
    return written;
}
