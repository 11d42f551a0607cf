#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

// How a window draws: through the graphics card where there is one, else with SDL's software
// renderer. OpenGL that rasterises on the processor (Mesa's llvmpipe, as under a virtual X
// server or without a graphics driver) is passed over: it draws no faster than the software
// renderer and costs a shader compiler and a thread per core, some 90 MB more. Where
// SDL_RENDER_DRIVER is set, it chooses instead.
class WindowRenderer final {
public:
    // Called before SDL's video starts, which is when SDL decides how software frames reach
    // the window: through shared memory, not through an OpenGL texture.
    static void PrepareVideo();
    // A renderer for the window, or null with SDL's error.
    static SDL_Renderer* Create(SDL_Window* window);

    // Whether OpenGL of this renderer name (GL_RENDERER) rasterises on the processor.
    static bool IsSoftwareRasteriser(std::string_view glRendererName);
    // Whether the device folder (/dev) holds a graphics card's device: without one, any
    // OpenGL is a software rasteriser, not worth loading.
    static bool HasGraphicsDevice(const std::filesystem::path& devices);
};
