#include "engine/render/DrawList.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kSize = 100;
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

// A software renderer drawing onto a 100 x 100 surface, and a picture of one colour.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    SDL_Texture* Picture(std::uint32_t argb) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        textures.push_back(texture);
        return texture;
    }

    std::uint32_t At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFU;
    }

    static constexpr SDL_Rect kWholePicture{0, 0, kSize, kSize};
    static constexpr SDL_FRect kWholeTarget{0.0F, 0.0F, kSize, kSize};
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    DrawList list;
};

TEST_F(DrawListTest, AnOpaquePictureOverEverythingLeavesOutWhatIsUnderIt) {
    list.Clear(kRed);
    list.Fill({10.0F, 10.0F, 20.0F, 20.0F}, {0, 0, 255, 128});
    list.Copy(Picture(0xFF00FF00U), kWholePicture, kWholeTarget, kWhite, false);
    list.Fill({40.0F, 40.0F, 10.0F, 10.0F}, {0, 0, 255, 255});
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    EXPECT_EQ(At(15, 15), 0x00FF00U);
    EXPECT_EQ(At(45, 45), 0x0000FFU) << "drawn after the cover, so on top of it";
    EXPECT_DOUBLE_EQ(pixels.copied, kSize * kSize + 100.0);
    EXPECT_DOUBLE_EQ(pixels.blended, 0.0);
    EXPECT_TRUE(list.Empty());
}

// Whatever does not surely paint every pixel it covers hides nothing.
TEST_F(DrawListTest, WhatShowsThroughOrMissesPixelsHidesNothing) {
    struct Case {
        const char* name;
        std::uint32_t picture;
        SDL_Color tint;
        bool blended;
        SDL_FRect target;
    };
    const Case cases[] = {
        {"a blended picture", 0x80FFFFFFU, kWhite, true, kWholeTarget},
        {"an opaque picture faded", 0xFFFFFFFFU, {255, 255, 255, 128}, true, kWholeTarget},
        {"an opaque picture off whole pixels", 0xFF00FF00U, kWhite, false, {0.5F, 0.5F, 99.0F, 99.0F}},
    };
    for (const Case& c : cases) {
        list.Clear(kRed);
        list.Copy(Picture(c.picture), kWholePicture, c.target, c.tint, c.blended);
        const PixelCount pixels = list.Replay(renderer, kSize, kSize);
        EXPECT_GE(pixels.copied, kSize * kSize) << c.name << ": the clear was left out";
        if (c.blended) {
            EXPECT_GE(At(50, 50) >> 16U, 0xF0U) << c.name << ": the red clear does not show through";
        }
    }
}

TEST_F(DrawListTest, ACoverHidesOnlyWhatLiesWithinItsClip) {
    list.Fill({0.0F, 0.0F, 100.0F, 100.0F}, kRed);
    list.Fill({10.0F, 10.0F, 10.0F, 10.0F}, {0, 0, 255, 255});
    list.Fill({10.0F, 80.0F, 10.0F, 10.0F}, {0, 0, 255, 255});
    const SDL_Rect topHalf{0, 0, kSize, kSize / 2};
    list.SetClip(&topHalf);
    list.Copy(Picture(0xFF00FF00U), kWholePicture, kWholeTarget, kWhite, false);
    list.SetClip(nullptr);
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    EXPECT_EQ(At(15, 15), 0x00FF00U);
    EXPECT_EQ(At(15, 85), 0x0000FFU);
    EXPECT_EQ(At(50, 75), 0xFF0000U);
    EXPECT_DOUBLE_EQ(pixels.copied, kSize * kSize + 100.0 + kSize * kSize / 2.0)
        << "the fill in the top half is left out, the rest drawn";
}

TEST_F(DrawListTest, TrianglesCountTheirOwnArea) {
    const SDL_Vertex corners[3] = {{{0.0F, 0.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}},
                                   {{100.0F, 0.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}},
                                   {{0.0F, 100.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}}};
    list.Triangles(nullptr, kWhite, corners, {});
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    EXPECT_DOUBLE_EQ(pixels.blended, kSize * kSize / 2.0);
    EXPECT_EQ(At(10, 10), 0x0000FFU);
}

// A picture whose every pixel differs, streamed as the game's pictures are for a frame in memory.
SDL_Texture* StreamedGradient(SDL_Renderer* renderer, std::uint8_t alpha) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            row[x] = (static_cast<std::uint32_t>(alpha) << 24U) | (static_cast<std::uint32_t>(x * 8) << 16U) |
                     (static_cast<std::uint32_t>(y * 12) << 8U) | 0x40U;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             surface->w, surface->h);
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
    return texture;
}

// Mirrored copies drawn straight onto the frame in memory look as SDL's own flipping draws them.
TEST_F(DrawListTest, AMirroredCopyInMemoryMatchesTheRenderersFlip) {
    struct Case {
        const char* name;
        SDL_RendererFlip mirror;
        std::uint8_t alpha;
        SDL_Color tint;
        bool clipped;
    };
    const Case cases[] = {
        {"left to right, opaque", SDL_FLIP_HORIZONTAL, 255, kWhite, false},
        {"top to bottom, opaque", SDL_FLIP_VERTICAL, 255, kWhite, false},
        {"both, opaque, clipped", static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), 255,
         kWhite, true},
        {"left to right, translucent", SDL_FLIP_HORIZONTAL, 128, kWhite, false},
        {"top to bottom, tinted and faded, clipped", SDL_FLIP_VERTICAL, 255, {200, 100, 50, 180}, true},
    };
    const SDL_Rect source{4, 2, 22, 15};
    const SDL_FRect placed{31.0F, 17.0F, 22.0F, 15.0F};
    const SDL_Rect clip{35, 20, 12, 8};
    for (const Case& c : cases) {
        SDL_Texture* texture = StreamedGradient(renderer, c.alpha);
        textures.push_back(texture);
        const bool blended = c.alpha != 255 || c.tint.a != 255;
        list.Clear(kRed);
        if (c.clipped) list.SetClip(&clip);
        list.Copy(texture, source, placed, c.tint, blended, c.mirror);
        list.SetClip(nullptr);
        list.Replay(renderer, kSize, kSize, target);

        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
        SDL_Texture* same = StreamedGradient(reference, c.alpha);
        SDL_SetRenderDrawColor(reference, 255, 0, 0, 255);
        SDL_RenderClear(reference);
        if (c.clipped) SDL_RenderSetClipRect(reference, &clip);
        SDL_SetTextureColorMod(same, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(same, c.tint.a);
        SDL_SetTextureBlendMode(same, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(reference, same, &source, &placed, 0.0, nullptr, c.mirror);
        SDL_RenderPresent(reference);
        int worst = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const std::uint32_t ours = At(x, y);
                const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
                const std::uint32_t sdls = reinterpret_cast<const std::uint32_t*>(row)[x] & 0x00FFFFFFU;
                for (unsigned shift : {0U, 8U, 16U}) {
                    worst = std::max(worst, std::abs(static_cast<int>((ours >> shift) & 0xFFU) -
                                                     static_cast<int>((sdls >> shift) & 0xFFU)));
                }
            }
        }
        EXPECT_LE(worst, blended ? 2 : 0) << c.name;
        SDL_DestroyTexture(same);
        SDL_DestroyRenderer(reference);
        SDL_FreeSurface(expected);
    }
}

}  // namespace
