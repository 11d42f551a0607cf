#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Surface;

enum class eHorizontalAlign { LEFT, CENTER, RIGHT };

// The game's one typeface: Comic Neue Bold found through fontconfig (SDL_ttf does not
// search), or in the browser among the fonts packed with the content; DejaVu Sans when it
// is missing. Fonts are opened once per pixel size.
class FontLibrary final {
public:
    // The font file in use; empty when no font could be found (texts then draw nothing).
    static const std::filesystem::path& FontFile();
    // White text on a clear surface, lines broken at wrapWidth pixels when it is positive
    // and aligned within the widest line; null for an empty text or without a font.
    // The caller frees the surface.
    static SDL_Surface* RenderWhite(std::string_view text, int pixelSize, int wrapWidth,
                                    eHorizontalAlign align);
};
