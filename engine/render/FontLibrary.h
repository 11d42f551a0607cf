#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Surface;

enum class eHorizontalAlign { LEFT, CENTER, RIGHT };

// MAIN is the game's typeface, Comic Neue Bold; FALLBACK, DejaVu Sans Bold, has the letters
// it lacks (Turkish ğ and İ, Greek, Cyrillic).
enum class eFontFace { MAIN, FALLBACK };

// The game's typefaces, found through fontconfig (SDL_ttf does not search), or in the
// browser among the fonts packed with the content; DejaVu Sans stands in for Comic Neue
// when it is missing. A text is drawn whole in one face: the main one when it has every
// letter, otherwise the fallback, never a mix inside a word. Fonts are opened once per face
// and pixel size.
class FontLibrary final {
public:
    // The font file of the face; empty when no font could be found (texts then draw nothing).
    static const std::filesystem::path& FontFile(eFontFace face = eFontFace::MAIN);
    // The face that draws the text: the main one unless it lacks one of its letters and the
    // fallback has them all.
    static eFontFace FaceFor(std::string_view text);
    // White text on a clear surface, lines broken at wrapWidth pixels when it is positive
    // and aligned within the widest line; null for an empty text or without a font.
    // The caller frees the surface.
    static SDL_Surface* RenderWhite(std::string_view text, int pixelSize, int wrapWidth,
                                    eHorizontalAlign align);
    // The largest pixel size, at most pixelSize, at which the text drawn by RenderWhite
    // (broken at maxWidth when wrap holds) lies within maxWidth by maxHeight pixels; 1 when
    // none does.
    static int FittingSize(std::string_view text, int pixelSize, int maxWidth, int maxHeight, bool wrap);
};
