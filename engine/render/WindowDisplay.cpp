#include "engine/render/WindowDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/LostDisplay.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WindowRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

WindowDisplay::WindowDisplay(int width, int height, bool fullscreen) {
    WindowRenderer::PrepareVideo();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        openError = SDL_GetError();
        return;
    }
    LostDisplay::Watch();
#if defined(__EMSCRIPTEN__)
    // A page's canvas draws at one pixel per CSS pixel: a phone's two or three device pixels
    // to each would be four to nine times the software drawing of every frame.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#else
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window =
        SDL_CreateWindow("Snoutabout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        openError = SDL_GetError();
        return;
    }
    renderer = WindowRenderer::Create(window);
    if (renderer == nullptr) {
        openError = SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info(std::string("Drawing with ") + info.name);
        drawsOnWindowSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SyncScreenSize();
}

WindowDisplay::~WindowDisplay() {
    if (renderer != nullptr) {
        Log::Info("Frames shown whole " + std::to_string(shownWhole) + ", in part " +
                  std::to_string(shownInPart) + ", not shown as unchanged " + std::to_string(unchanged));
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
    if (width > 0 && height > 0) Screen::SetSize(width, height);
    float dpi = 0.0F;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0F) {
        Screen::SetDpi(dpi * PixelsPerWindowUnitX());
    }
}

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
    if (stream != nullptr) SDL_RWclose(stream);
    if (icon == nullptr) {
        Log::Error("Window icon " + file + " cannot be read: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void WindowDisplay::SetFullscreen(bool fullscreen) {
    if (window == nullptr || fullscreen == IsFullscreen()) return;
    SDL_SetWindowFullscreen(window, fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0U);
    SyncScreenSize();
}

bool WindowDisplay::IsFullscreen() const {
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool WindowDisplay::BeginFrame() {
    if (renderer == nullptr) return false;
    SyncScreenSize();
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (drawsOnWindowSurface) {
        Graphics::SetRenderer(renderer, width, height, SDL_GetWindowSurface(window));
        Graphics::KeepFramesOnTarget(true);
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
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
    Graphics::KeepFramesOnTarget(frame != nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

void WindowDisplay::RedrawWhole() {
    if (renderer != nullptr && Graphics::Renderer() == renderer) Graphics::RedrawWhole();
}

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
        SDL_UpdateWindowSurfaceRects(window, parts.data(), static_cast<int>(parts.size()));
        ++shownInPart;
        return true;
    }
    ++shownWhole;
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
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, frame);
    const bool written = SaveTarget(renderer, file);
    SDL_SetRenderTarget(renderer, previous);
    return written;
}
