#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>
#include <string_view>

struct SDL_Texture;

enum class eTextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// A line or block of text in the game's typeface, placed in its rectangle by the alignment.
// It keeps to its rectangle: lines break at its width when wrap holds, and type too large
// for it is drawn smaller. Callers format the text themselves (libfmt with {0}-style
// positions).
class Text final : public Graphic {
public:
    std::string text;
    // Height of the type in canvas reference units.
    int fontSize = 60;
    eTextAnchor alignment = eTextAnchor::MIDDLE_CENTER;
    // Breaks lines at the rectangle's width; otherwise only at line breaks.
    bool wrap = true;

    Text() { raycastTarget = false; }
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    void DrawUi(float groupAlpha) override;
    // The height, in canvas reference units, that the text takes when broken at width
    // reference units (0 without a font); a scroll list sizes its content by it.
    float PreferredHeight(float width) const;
    // The screen-pixel box the text was last drawn in; empty before it is drawn.
    Rect DrawnScreenRect() const { return drawnScreenRect; }
    // The pixel size the text was last drawn at, after shrinking to fit (0 before).
    int DrawnPixelSize() const { return shown.drawnPixelSize; }

    // For layout tests: every text is passed through rewrite before it is drawn (a longer
    // or another script's stand-in for a translation); an empty function draws texts as
    // they are. Kept with the engine instance.
    static void SetRewriteForTests(std::function<std::string(std::string_view)> rewrite);

private:
    // The rasterised text is kept until what it shows changes.
    struct Key {
        std::string text;
        int pixelSize = 0;
        int boxWidth = 0;
        int boxHeight = 0;
        bool wrap = true;
        eHorizontalAlign align = eHorizontalAlign::LEFT;
        // Worked out from the rest, not compared.
        int drawnPixelSize = 0;
        bool operator==(const Key& other) const {
            return text == other.text && pixelSize == other.pixelSize && boxWidth == other.boxWidth &&
                   boxHeight == other.boxHeight && wrap == other.wrap && align == other.align;
        }
    };
    void Release();

    Key shown;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int textureGeneration = -1;
    Rect drawnScreenRect;
};
