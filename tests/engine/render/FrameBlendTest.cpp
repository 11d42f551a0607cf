/*
 * Checks the engine's own blending of pictures and plain fills into a 32-bit frame by doing the
 * same work twice and comparing. One surface takes FrameBlend's result and another, starting from
 * the same pixels, takes SDL's blit or software renderer; the two may differ by two units a
 * channel. A longer row is also held exactly against its pixels copied singly, and the last test
 * uses fixed expected values to pin down which pixels are read and written.
 */
#include "engine/render/FrameBlend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Owns a one-pixel surface and frees it with itself; copying is off because two owners would free
// the same surface twice.
struct Pixels {
    Pixels() : surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Pixels() { SDL_FreeSurface(surface); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    std::uint32_t& At() const { return *static_cast<std::uint32_t*>(surface->pixels); }
    SDL_Surface* surface;
};

int Channel(std::uint32_t pixel, unsigned shift) { return static_cast<int>((pixel >> shift) & 0xFFU); }

// Goes through blue, green, red and alpha in turn. Channel returns a signed int, so 3 minus 5 is
// -2 here and not a huge unsigned number.
void ExpectWithinTwoUnits(std::uint32_t ours, std::uint32_t sdls, const char* name) {
    for (unsigned shift : {0U, 8U, 16U, 24U}) {
        EXPECT_LE(std::abs(Channel(ours, shift) - Channel(sdls, shift)), 2)
            << name << std::hex << ": ours " << ours << ", SDL's " << sdls;
    }
}

// SDL's software blending is the reference (it rounds down where this rounds): the frame
// must look the same either way.
TEST(FrameBlend, BlendsAsSdlsSoftwareRendererDoes) {
    struct Case {
        const char* name;
        std::uint32_t picture;
        SDL_Color tint;
        std::uint32_t under;
    };
    // Green in the first case, worked through: 0x66 is 102, over 0x20, which is 32, at alpha 69
    // gives 32 + (102 - 32) * 69 / 255, about 50.9. Rounding makes that 51 and rounding down 50, a
    // gap the two-unit allowance covers.
    const Case cases[] = {
        {"opaque, faded", 0xFF336699U, {255, 255, 255, 69}, 0xFF102030U},
        {"half transparent, faded", 0x80FF8000U, {255, 255, 255, 200}, 0xFF0000FFU},
        {"tinted text", 0xFFFFFFFFU, {59, 42, 32, 255}, 0xFFF0E0D0U},
        {"tinted and faded", 0xC0FFFFFFU, {59, 42, 32, 128}, 0xFF808080U},
        {"fully transparent", 0x00FFFFFFU, {255, 255, 255, 255}, 0xFF123456U},
        {"over a transparent frame", 0x80FFFFFFU, {255, 255, 255, 255}, 0x00000000U},
    };
    for (const Case& c : cases) {
        Pixels picture;
        picture.At() = c.picture;
        Pixels ours;
        ours.At() = c.under;
        // The picture goes in as bare pixels and a pitch, with the tint as an argument, so the
        // modes set on its surface below steer only SDL's blit.
        FrameBlend::Copy(*ours.surface, {0, 0, 1, 1}, picture.surface->pixels, picture.surface->pitch, 0, 0,
                         c.tint);
        Pixels sdls;
        sdls.At() = c.under;
        SDL_SetSurfaceBlendMode(picture.surface, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(picture.surface, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(picture.surface, c.tint.a);
        SDL_BlitSurface(picture.surface, nullptr, sdls.surface, nullptr);
        ExpectWithinTwoUnits(ours.At(), sdls.At(), c.name);
    }
}

// A row long enough to be read in blocks (one wholly transparent, one wholly opaque, one
// mixed and a short tail) gives the pixels that copying each pixel on its own gives, and an
// untinted one SDL's blit within two units.
TEST(FrameBlend, ARowInBlocksBlendsAsEachPixelOnItsOwn) {
    constexpr int kWidth = 53;
    constexpr std::uint32_t kUnder = 0xFF4080C0U;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* from = static_cast<std::uint32_t*>(picture->pixels);
    for (int x = 0; x < kWidth; ++x) {
        const auto step = static_cast<std::uint32_t>(x);
        // Pixels 0 to 15 are transparent, 16 to 31 opaque, and the rest vary: x 32 gives 1184,
        // which is 160 modulo 256, and x 35 gives 15.
        const std::uint32_t alpha = x < 16 ? 0U : x < 32 ? 255U : (step * 37U) % 256U;
        from[x] = (alpha << 24U) | ((step * 5U) << 16U) | ((255U - step) << 8U) | (step * 3U);
    }
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {59, 42, 32, 200}};
    for (const SDL_Color tint : tints) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(ours, nullptr, kUnder);
        SDL_FillRect(sdls, nullptr, kUnder);
        FrameBlend::Copy(*ours, {0, 0, kWidth, 1}, picture->pixels, picture->pitch, 0, 0, tint);
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(picture, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(picture, tint.a);
        SDL_BlitSurface(picture, nullptr, sdls, nullptr);
        // Only the colour counts: white at alpha 128 is untinted too and is held against SDL,
        // while the third tint is not.
        const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255;
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t mine = static_cast<const std::uint32_t*>(ours->pixels)[x];
            Pixels alone;
            alone.At() = kUnder;
            FrameBlend::Copy(*alone.surface, {0, 0, 1, 1}, from + x, picture->pitch, 0, 0, tint);
            EXPECT_EQ(mine, alone.At()) << "pixel " << x;
            if (untinted)
                ExpectWithinTwoUnits(mine, static_cast<const std::uint32_t*>(sdls->pixels)[x], "row");
        }
        // Pixel 3 lies in the transparent run, so under every tint the frame must keep its fill
        // there.
        EXPECT_EQ(static_cast<const std::uint32_t*>(ours->pixels)[3], kUnder) << "transparent";
        const std::uint32_t opaque = static_cast<const std::uint32_t*>(ours->pixels)[20];
        EXPECT_EQ(opaque, untinted && tint.a == 255 ? from[20] : opaque) << "opaque";
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(picture);
}

TEST(FrameBlend, FillsAsSdlsSoftwareRendererDoes) {
    const SDL_Color colors[] = {{0, 0, 0, 128}, {255, 255, 255, 30}, {90, 160, 70, 250}};
    for (const SDL_Color color : colors) {
        Pixels ours;
        ours.At() = 0xFF4080C0U;
        FrameBlend::Fill(*ours.surface, {0, 0, 1, 1}, color);
        Pixels sdls;
        sdls.At() = 0xFF4080C0U;
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, nullptr);
        // The renderer may queue its drawing, so it is flushed into the surface before the
        // renderer goes and the pixel is read.
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        ExpectWithinTwoUnits(ours.At(), sdls.At(), "fill");
    }
}

// Only the area is written, from the picture's matching pixels.
TEST(FrameBlend, WritesOnlyTheAreaFromTheMatchingPicturePixels) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(frame, nullptr, 0xFF000000U);
    std::uint32_t picture[2][3] = {{0xFF0000FFU, 0xFF00FF00U, 0xFFFF0000U},
                                   {0xFFFFFFFFU, 0xFF00FFFFU, 0xFFFF00FFU}};
    // The area is columns 1 and 2 of frame row 2, and its corner matches picture column 1, row 1,
    // so the cyan and magenta pixels are the ones read. At alpha 254 over black a full channel
    // becomes 254, or 0xFE, which tells a blend from a plain copy.
    FrameBlend::Copy(*frame, {1, 2, 2, 1}, picture, sizeof(picture[0]), 1, 1, {255, 255, 255, 254});
    auto at = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xFFFFFFU;
    };
    EXPECT_EQ(at(1, 2), 0x00FEFEU);
    EXPECT_EQ(at(2, 2), 0xFE00FEU);
    EXPECT_EQ(at(0, 2), 0U);
    EXPECT_EQ(at(3, 2), 0U);
    EXPECT_EQ(at(1, 1), 0U);
    EXPECT_EQ(at(1, 3), 0U);
    SDL_FreeSurface(frame);
}

}  // namespace
