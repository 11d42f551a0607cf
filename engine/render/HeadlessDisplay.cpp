/*
 * Renders frames into a surface in memory that matches the screen's size, made anew whenever that
 * size changes. BeginFrame hands the renderer and its surface to Graphics, drawing follows, and
 * WriteFrame saves from the renderer. Renderer and surface are made and released as a pair.
 */
#include "engine/render/HeadlessDisplay.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL.h>

#include <string>

HeadlessDisplay::~HeadlessDisplay() { Release(); }

void HeadlessDisplay::Release() {
    if (renderer != nullptr) {
        // Textures belong to their renderer, so they go before it does. When Graphics already uses
        // another renderer, its textures and state stay untouched.
        if (Graphics::Renderer() == renderer) {
            SpriteLibrary::ReleaseTextures();
            Graphics::SetRenderer(nullptr, 0, 0);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
}

bool HeadlessDisplay::BeginFrame() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (surface == nullptr || surface->w != width || surface->h != height) {
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer == nullptr) {
            Log::Error("No headless drawing surface of " + std::to_string(width) + "x" +
                       std::to_string(height) + ": " + SDL_GetError());
            Release();
            return false;
        }
    }
    Graphics::SetRenderer(renderer, width, height, surface);
    // No clip rectangle carries over from the frame before.
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

bool HeadlessDisplay::WriteFrame(const std::filesystem::path& file) { return SaveTarget(renderer, file); }
