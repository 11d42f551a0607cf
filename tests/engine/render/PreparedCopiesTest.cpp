#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
constexpr int kScreen = 120;
constexpr int kPictureWidth = 40;
constexpr int kPictureHeight = 20;
// The picture's quarters, seen upright: top left, top right, bottom left, bottom right.
constexpr std::uint32_t kQuarters[4] = {0xFFFF0000U, 0xFF00FF00U, 0xFF0000FFU, 0xFFFFFFFFU};

// Graphics drawing in software onto a frame in memory, as headless runs and software windows do.
class PreparedCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(frame);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        Graphics::SetRenderer(renderer, kScreen, kScreen, frame);
    }
    void TearDown() override {
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        Graphics::SetRenderer(nullptr, 0, 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }

    SDL_Texture* Picture(int width = kPictureWidth, int height = kPictureHeight) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                         y * surface->pitch);
            for (int x = 0; x < width; ++x)
                row[x] = kQuarters[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
        }
        SDL_Texture* texture = Graphics::MakeTexture(*surface);
        SDL_FreeSurface(surface);
        textures.push_back(texture);
        return texture;
    }

    void DrawFrame(SDL_Texture* texture, const Quad& quad) {
        Graphics::Clear(Color::Black());
        Graphics::DrawTexture(texture, {0, 0, kPictureWidth, kPictureHeight}, quad, Color::White(), true);
        Graphics::EndFrame();
    }

    // The frame's pixel at screen pixels from the bottom left.
    std::uint32_t At(float x, float y) const {
        const int row = kScreen - 1 - static_cast<int>(y);
        const auto* bytes = static_cast<const std::uint8_t*>(frame->pixels) + row * frame->pitch;
        return reinterpret_cast<const std::uint32_t*>(bytes)[static_cast<int>(x)] | 0xFF000000U;
    }

    Engine engine;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
};
}  // namespace

// Each quarter of the picture lands where the quad puts it, however it is mirrored, turned
// or squeezed; drawn a second time, the copy made for it is drawn again, not made anew.
TEST_F(PreparedCopiesTest, MirroredTurnedAndSqueezedPicturesLandWhereTheQuadSays) {
    struct Case {
        const char* name;
        Quad quad;
        // Turned or squeezed, it is drawn from a copy made once; mirrored, straight from the picture.
        bool prepared;
    };
    const Case cases[] = {
        {"upright", {{40.0F, 50.0F}, {40.0F, 0.0F}, {0.0F, 20.0F}}, false},
        {"mirrored left to right", {{80.0F, 50.0F}, {-40.0F, 0.0F}, {0.0F, 20.0F}}, false},
        {"mirrored top to bottom", {{40.0F, 70.0F}, {40.0F, 0.0F}, {0.0F, -20.0F}}, false},
        {"half a turn", {{80.0F, 70.0F}, {-40.0F, 0.0F}, {0.0F, -20.0F}}, false},
        {"a quarter turn", {{70.0F, 40.0F}, {0.0F, 40.0F}, {-20.0F, 0.0F}}, true},
        {"a quarter turn mirrored", {{50.0F, 40.0F}, {0.0F, 40.0F}, {20.0F, 0.0F}}, true},
        {"squeezed", {{30.0F, 40.0F}, {60.0F, 0.0F}, {0.0F, 30.0F}}, true},
        {"squeezed and mirrored", {{90.0F, 40.0F}, {-60.0F, 0.0F}, {0.0F, 30.0F}}, true},
        {"squeezed and turned", {{75.0F, 30.0F}, {0.0F, 64.0F}, {-30.0F, 0.0F}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Texture* texture = Picture();
        DrawFrame(texture, c.quad);
        DrawFrame(texture, c.quad);
        const std::size_t bytes = Graphics::PreparedCopyBytes();
        DrawFrame(texture, c.quad);
        EXPECT_EQ(bytes > 0, c.prepared);
        EXPECT_EQ(Graphics::PreparedCopyBytes(), bytes) << "made again";
        for (const float u : {0.25F, 0.75F}) {
            for (const float v : {0.25F, 0.75F}) {
                const Vector2 point = c.quad.origin + c.quad.axisX * u + c.quad.axisY * v;
                const std::uint32_t expected = kQuarters[(v > 0.5F ? 0 : 2) + (u < 0.5F ? 0 : 1)];
                EXPECT_EQ(At(point.x, point.y), expected) << "at u " << u << ", v " << v;
            }
        }
        // Nothing outside the quad.
        EXPECT_EQ(At(5.0F, 5.0F), 0xFF000000U);
        textures.pop_back();
        SDL_DestroyTexture(texture);
        for (int later = 0; later < 40; ++later) Graphics::EndFrame();
        EXPECT_EQ(Graphics::PreparedCopyBytes(), 0U) << "kept after it was no longer drawn";
    }
}

// A squeeze that changes every frame, as in a tween, makes no copy that would serve once.
TEST_F(PreparedCopiesTest, ASqueezeThatKeepsChangingIsNotCopied) {
    SDL_Texture* texture = Picture();
    for (int step = 0; step < 20; ++step) {
        const auto width = static_cast<float>(50 + step);
        DrawFrame(texture, {{10.0F, 40.0F}, {width, 0.0F}, {0.0F, 30.0F}});
        EXPECT_EQ(Graphics::PreparedCopyBytes(), 0U);
    }
}

TEST_F(PreparedCopiesTest, CopiesStayWithinTheirBoundDroppingTheLeastRecentlyDrawn) {
    constexpr int kSide = 512;
    for (int picture = 0; picture < 40; ++picture) {
        SDL_Texture* texture = Picture(kSide, kSide);
        Graphics::Clear(Color::Black());
        Graphics::DrawTexture(texture, {0, 0, kSide, kSide}, {{kSide, 0.0F}, {0.0F, kSide}, {-kSide, 0.0F}},
                              Color::White(), true);
        Graphics::EndFrame();
        EXPECT_LE(Graphics::PreparedCopyBytes(), 24U * 1024U * 1024U);
    }
    EXPECT_GT(Graphics::PreparedCopyBytes(), 16U * 1024U * 1024U);
}

// Two turned backgrounds drawn every frame hold more than the bound: dropping one would make
// it again in the next frame, and in every frame after.
TEST_F(PreparedCopiesTest, CopiesDrawnEveryFrameStayEvenPastTheBound) {
    constexpr int kWidth = 2000;
    constexpr int kHeight = 1700;
    SDL_Texture* first = Picture(kWidth, kHeight);
    SDL_Texture* second = Picture(kWidth, kHeight);
    std::size_t held = 0;
    for (int step = 0; step < 5; ++step) {
        Graphics::Clear(Color::Black());
        for (SDL_Texture* texture : {first, second}) {
            Graphics::DrawTexture(texture, {0, 0, kWidth, kHeight},
                                  {{kHeight, 0.0F}, {0.0F, kWidth}, {-kHeight, 0.0F}}, Color::White(), true);
        }
        Graphics::EndFrame();
        if (step == 0) held = Graphics::PreparedCopyBytes();
        EXPECT_EQ(Graphics::PreparedCopyBytes(), held) << "at frame " << step;
    }
    EXPECT_EQ(held, 2U * 4U * kWidth * kHeight);
}

TEST_F(PreparedCopiesTest, ATextureMadeWhereAnotherWasHasItsOwnId) {
    std::vector<std::uint64_t> ids;
    for (int round = 0; round < 8; ++round) {
        SDL_Texture* texture = Picture();
        ids.push_back(Graphics::TextureId(texture));
        textures.pop_back();
        SDL_DestroyTexture(texture);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0U);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
    }
}
