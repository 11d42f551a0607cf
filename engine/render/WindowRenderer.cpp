/*
 * Picks the SDL renderer for a window, trying the cheapest tests first. The device folder is
 * looked at before any renderer exists; only then is an accelerated one created and its OpenGL
 * name read, since that name needs a live context. Each way of turning the graphics card down ends
 * in CreateSoftware, which logs the reason.
 */
#include "engine/render/WindowRenderer.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace {
constexpr Uint32 kAcceleratedFlags =
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kSoftwareFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;

// GL_RENDERER of the renderer's current OpenGL context; empty for other renderers.
std::string OpenGlName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix also covers SDL's OpenGL ES renderers, whose names begin the same way. Others
    // have no OpenGL context to ask.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string{};
}

SDL_Renderer* CreateSoftware(SDL_Window* window, const std::string& why) {
    Log::Info(why + "; drawing in software");
    return SDL_CreateRenderer(window, -1, kSoftwareFlags);
}
}  // namespace

void WindowRenderer::PrepareVideo() {
    // Window systems with no other way to show a software frame (Wayland) pass this over.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Renderer* WindowRenderer::Create(SDL_Window* window) {
    // SDL_GetHint also reports the environment variable, so a driver set there skips both the
    // device test and the rasteriser test.
    const bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosenByUser && !HasGraphicsDevice("/dev")) return CreateSoftware(window, "No graphics device");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kAcceleratedFlags);
    if (renderer == nullptr)
        return CreateSoftware(window, std::string("No accelerated renderer (") + SDL_GetError() + ")");
    if (const std::string name = OpenGlName(renderer); !chosenByUser && IsSoftwareRasteriser(name)) {
        // SDL allows one renderer per window, so this one must go before the software renderer can
        // be created.
        SDL_DestroyRenderer(renderer);
        return CreateSoftware(window, "OpenGL here draws on the processor (" + name + ")");
    }
    return renderer;
}

bool WindowRenderer::IsSoftwareRasteriser(std::string_view glRendererName) {
    std::string lower(glRendererName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    constexpr std::array kNames{"llvmpipe", "softpipe", "software rasterizer", "swrast"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}

bool WindowRenderer::HasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code error;
    // is_empty returns false for a folder it cannot read as well as for a filled one, so the
    // error, set by that call, has to be tested after it.
    const bool drm = !std::filesystem::is_empty(devices / "dri", error) && !error;
    return drm || std::filesystem::exists(devices / "nvidiactl", error);
}
