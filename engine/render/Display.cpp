/*
 * Copies the pixels of the renderer's current target into a memory surface and saves that as a
 * PNG, logging the reason when a step fails.
 */
#include "engine/render/Display.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

bool Display::SaveTarget(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        Log::Error("No frame to capture for " + file.string());
        return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // A texture target can differ in size from the renderer's output, and the pixels are read from
    // the target, so its size wins.
    if (target != nullptr) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    // The format has no alpha channel, which makes the picture opaque whatever the target holds.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (pixels == nullptr) {
        Log::Error(std::string("No memory for a screenshot: ") + SDL_GetError());
        return false;
    }
    bool written =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) == 0;
    if (!written) {
        Log::Error("The frame cannot be read for " + file.string() + ": " + SDL_GetError());
    } else if (IMG_SavePNG(pixels, file.c_str()) != 0) {
        Log::Error("Screenshot " + file.string() + " cannot be written: " + IMG_GetError());
        written = false;
    }
    // Reached after a failed read or save too, so the surface is freed on each path once it
    // exists.
    SDL_FreeSurface(pixels);
    return written;
}
