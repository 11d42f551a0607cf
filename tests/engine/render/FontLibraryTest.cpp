/*
 * Checks which of two font faces a text is drawn in, and how large it can be drawn in a given box.
 * The face is chosen for the text as a whole. The fitting size is tested against RenderWhite
 * itself, by measuring the surfaces it returns, which the caller has to free. Each test starts an
 * EngineTestApp before it uses the library.
 */
#include "engine/render/FontLibrary.h"
#include "tests/harness/EngineTestApp.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

// Comic Neue lacks Turkish ğ and İ, Greek and Cyrillic: a text with any of them is drawn
// whole in DejaVu Sans, never with empty boxes or a second face inside a word.
TEST(FontLibrary, ATextWithALetterTheMainFaceLacksIsDrawnWholeInTheFallback) {
    const EngineTestApp app;
    ASSERT_FALSE(FontLibrary::FontFile(eFontFace::MAIN).empty());
    ASSERT_FALSE(FontLibrary::FontFile(eFontFace::FALLBACK).empty());
    EXPECT_NE(FontLibrary::FontFile(eFontFace::MAIN), FontLibrary::FontFile(eFontFace::FALLBACK));
    struct Case {
        const char* text;
        eFontFace face;
    };
    // German and French letters stay in the main face. One missing letter is enough to switch the
    // rest, as with the ğ in "ağaç", and a line break does not split the choice: Greek in the
    // second line moves the first one too.
    for (const Case& sample : {
             Case{"Play again!", eFontFace::MAIN},
             Case{"Noch einmal: Äpfel, Öl, Übermut, Straße", eFontFace::MAIN},
             Case{"Très bien, ça va", eFontFace::MAIN},
             Case{"İğ", eFontFace::FALLBACK},
             Case{"Yeniden oyna: ağaç", eFontFace::FALLBACK},
             Case{"Ξανά! Παίξε", eFontFace::FALLBACK},
             Case{"Грати ще раз", eFontFace::FALLBACK},
             Case{"Two lines\nΔύο", eFontFace::FALLBACK},
         }) {
        EXPECT_EQ(FontLibrary::FaceFor(sample.text), sample.face) << sample.text;
        SDL_Surface* surface = FontLibrary::RenderWhite(sample.text, 40, 0, eHorizontalAlign::LEFT);
        ASSERT_NE(surface, nullptr) << sample.text;
        EXPECT_GT(surface->w, 20) << sample.text;
        SDL_FreeSurface(surface);
    }
}

// Type that would not fit its box is drawn at the largest size that does.
TEST(FontLibrary, FittingSizeIsTheLargestThatFitsTheBox) {
    const EngineTestApp app;
    const std::string text = "Four in a row! Tap a square to place your piggy";
    // Measures the text as drawn. A wrap width of 0 keeps it on one line; otherwise lines break at
    // 300 pixels.
    const auto size = [&](int pixelSize, bool wrap) {
        SDL_Surface* surface =
            FontLibrary::RenderWhite(text, pixelSize, wrap ? 300 : 0, eHorizontalAlign::LEFT);
        const SDL_Point extent{surface->w, surface->h};
        SDL_FreeSurface(surface);
        return extent;
    };
    // Short text that fits keeps the size asked for and is not enlarged to fill the box.
    EXPECT_EQ(FontLibrary::FittingSize("Hi", 40, 300, 100, false), 40);
    for (const bool wrap : {false, true}) {
        const int fitted = FontLibrary::FittingSize(text, 60, 300, 160, wrap);
        ASSERT_LT(fitted, 60);
        EXPECT_LE(size(fitted, wrap).x, 300);
        EXPECT_LE(size(fitted, wrap).y, 160);
        // One size up must break the box in at least one direction, which proves that the result
        // is the largest and not merely one that fits.
        const SDL_Point larger = size(fitted + 1, wrap);
        EXPECT_TRUE(larger.x > 300 || larger.y > 160) << "size " << fitted + 1 << " fits too";
    }
    // On one line, 47 letters and spaces share 300 pixels, about 6 each. Wrapping also uses the
    // height of 160, so the type can be larger.
    EXPECT_GT(FontLibrary::FittingSize(text, 60, 300, 160, true),
              FontLibrary::FittingSize(text, 60, 300, 160, false));
    // The size does not go below 1, even for a box too small for any text.
    EXPECT_EQ(FontLibrary::FittingSize(text, 60, 1, 1, true), 1);
}
