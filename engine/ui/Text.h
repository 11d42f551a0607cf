#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"

#include <string>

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
// Callers format the text themselves (libfmt with {0}-style positions).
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

private:
    // The rasterised text is kept until what it shows changes.
    struct Key {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        eHorizontalAlign align = eHorizontalAlign::LEFT;
        bool operator==(const Key&) const = default;
    };
    void Release();

    Key shown;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int textureGeneration = -1;
};
