#include "engine/render/DrawList.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
