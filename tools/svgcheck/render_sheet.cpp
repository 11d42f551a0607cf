// Renders SVG files through SDL2_image's own rasteriser into one PNG contact sheet, so that art is
// judged by the same code that draws it in the game (other rasterisers accept more of SVG).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Loads the file twice: first at its natural size, only to learn which side is longer, then
// rasterised again with that side equal to cell. Scaling the vector drawing keeps edges sharp,
// which stretching the first bitmap would not. The caller owns the returned surface; null means
// that the file could not be loaded.
SDL_Surface* LoadFitted(const char* path, int cell) {
    SDL_Surface* natural = IMG_Load(path);
    if (natural == nullptr) return nullptr;
    const bool wide = natural->w >= natural->h;
    SDL_FreeSurface(natural);
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) return nullptr;
    // A zero lets SDL_image work out that side from the aspect ratio: with cell 100, a 200 x 100
    // drawing becomes 100 x 50.
    SDL_Surface* fitted = IMG_LoadSizedSVG_RW(file, wide ? cell : 0, wide ? 0 : cell);
    // The sized loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(file);
    return fitted;
}

void FillChecker(SDL_Surface* sheet, int x, int y, int cell) {
    const int square = 16;
    for (int row = 0; row < cell; row += square) {
        for (int col = 0; col < cell; col += square) {
            // Neighbouring squares differ by one in (row + col) / 16, so the shades alternate in
            // both directions.
            const bool dark = ((row + col) / square) % 2 == 0;
            SDL_Rect rect{x + col, y + row, square, square};
            SDL_FillRect(
                sheet, &rect,
                dark ? SDL_MapRGB(sheet->format, 170, 170, 170) : SDL_MapRGB(sheet->format, 215, 215, 215));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: render-sheet OUT.png CELL_PIXELS COLUMNS FILE.svg...\n");
        return 2;
    }
    const int cell = std::atoi(argv[2]);
    const int columns = std::atoi(argv[3]);
    const int count = argc - 4;
    if (cell <= 0 || columns <= 0) return 2;
    // Rounds up so that a partly filled last row gets its space: 7 files in 3 columns give (7 + 2)
    // / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int gap = 8;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * (cell + gap) + gap, rows * (cell + gap) + gap, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 60, 60));
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // The gap comes before each cell, and the sheet size adds one more at the far edge. With
        // cell 100 and 3 columns, file index 4 starts at x = 116, y = 116.
        const int x = gap + (i % columns) * (cell + gap);
        const int y = gap + (i / columns) * (cell + gap);
        FillChecker(sheet, x, y, cell);
        SDL_Surface* picture = LoadFitted(argv[4 + i], cell);
        if (picture == nullptr) {
            std::fprintf(stderr, "%s: %s\n", argv[4 + i], IMG_GetError());
            ++failures;
            // The empty checker cell stays in the sheet, so later pictures keep their places, and
            // the exit code becomes 1 although the sheet is still saved.
            continue;
        }
        SDL_Rect target{x + (cell - picture->w) / 2, y + (cell - picture->h) / 2, picture->w, picture->h};
        // Blending lets the checker show through transparent parts of the picture.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(picture, nullptr, sheet, &target);
        SDL_FreeSurface(picture);
        std::printf("%d: %s\n", i + 1, argv[4 + i]);
    }
    const int saved = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    return (saved == 0 && failures == 0) ? 0 : 1;
}
