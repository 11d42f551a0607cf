// Rasterises the game's SVG icon into the PNG sizes that desktops install, with the same
// rasteriser the game draws with, so that no other SVG tool is needed to build a package.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: appicon ICON.svg PIXELS OUT.png\n");
        return 2;
    }
    int pixels = 0;
    try {
        pixels = std::stoi(argv[2]);
    } catch (const std::exception&) {
        pixels = 0;
    }
    if (pixels <= 0 || pixels > 1024) {
        std::fprintf(stderr, "appicon: PIXELS must be from 1 to 1024, not '%s'\n", argv[2]);
        return 2;
    }
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "appicon: %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, pixels, pixels);
    SDL_RWclose(file);
    if (icon == nullptr) {
        std::fprintf(stderr, "appicon: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int written = IMG_SavePNG(icon, argv[3]);
    SDL_FreeSurface(icon);
    if (written != 0) {
        std::fprintf(stderr, "appicon: %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
