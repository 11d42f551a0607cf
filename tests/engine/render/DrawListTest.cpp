/*
 * Records drawing commands in a DrawList, replays them onto surfaces in memory and compares pixels
 * and pixel counts. One group of tests checks that commands hidden by an opaque cover are left out
 * without changing the picture. Another checks that a target that keeps its last frame is redrawn
 * only where the new frame differs, which depends on the ids carried in the textures' user data.
 * The reference is SDL's own renderer, a fresh list drawn whole, or the same commands replayed one
 * at a time. Replaying empties a list, so each frame is recorded anew before it is replayed.
 */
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
    // The renderer draws into the target surface, so a test can read its result straight from
    // memory.
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // Textures belong to the renderer, and the renderer draws into the surface, so they are
    // released in that order.
    void TearDown() override {
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    // The fixture keeps the texture and destroys it in TearDown, so callers must not. It carries
    // no id in its user data, unlike the pictures of NamedPicture.
    SDL_Texture* Picture(std::uint32_t argb) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        textures.push_back(texture);
        return texture;
    }

    // The pitch counts bytes, so the row is found on a byte pointer before it is read as 32-bit
    // pixels. The alpha byte is masked off, which leaves 0xRRGGBB to compare with.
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
    // The clear and the translucent fill lie wholly under the green picture. What remains is the
    // picture's 10000 pixels and the later fill's 100, 10100 in all, and nothing blended.
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    EXPECT_EQ(At(15, 15), 0x00FF00U);
    EXPECT_EQ(At(45, 45), 0x0000FFU) << "drawn after the cover, so on top of it";
    EXPECT_DOUBLE_EQ(pixels.copied, kSize * kSize + 100.0);
    EXPECT_DOUBLE_EQ(pixels.blended, 0.0);
    // Replay uses up the commands; the same list can then record the next frame.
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
    // The first two let the clear show through, one by the picture's alpha and one by the tint's.
    // The third is opaque, but it starts and ends on half pixels and leaves a border of the target
    // bare.
    const Case cases[] = {
        {"a blended picture", 0x80FFFFFFU, kWhite, true, kWholeTarget},
        {"an opaque picture faded", 0xFFFFFFFFU, {255, 255, 255, 128}, true, kWholeTarget},
        {"an opaque picture off whole pixels", 0xFF00FF00U, kWhite, false, {0.5F, 0.5F, 99.0F, 99.0F}},
    };
    for (const Case& c : cases) {
        list.Clear(kRed);
        list.Copy(Picture(c.picture), kWholePicture, c.target, c.tint, c.blended);
        const PixelCount pixels = list.Replay(renderer, kSize, kSize);
        // The clear alone counts kSize * kSize = 10000 copied pixels, so a smaller count means
        // that it was dropped.
        EXPECT_GE(pixels.copied, kSize * kSize) << c.name << ": the clear was left out";
        if (c.blended) {
            // White at half alpha over red keeps the red channel at 255, while over black it would
            // only reach about 128.
            EXPECT_GE(At(50, 50) >> 16U, 0xF0U) << c.name << ": the red clear does not show through";
        }
    }
}

TEST_F(DrawListTest, ACoverHidesOnlyWhatLiesWithinItsClip) {
    list.Fill({0.0F, 0.0F, 100.0F, 100.0F}, kRed);
    list.Fill({10.0F, 10.0F, 10.0F, 10.0F}, {0, 0, 255, 255});
    list.Fill({10.0F, 80.0F, 10.0F, 10.0F}, {0, 0, 255, 255});
    // The picture is placed over the whole target, but the clip lets it paint rows 0 to 49 only.
    // The fill at row 10 is hidden, while the one at row 80 must stay.
    const SDL_Rect topHalf{0, 0, kSize, kSize / 2};
    list.SetClip(&topHalf);
    list.Copy(Picture(0xFF00FF00U), kWholePicture, kWholeTarget, kWhite, false);
    list.SetClip(nullptr);
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    EXPECT_EQ(At(15, 15), 0x00FF00U);
    EXPECT_EQ(At(15, 85), 0x0000FFU);
    EXPECT_EQ(At(50, 75), 0xFF0000U);
    // The picture's visible half is 5000 pixels, the lower small fill 100 and the uncovered half
    // of the large fill 5000, which makes 10100.
    EXPECT_DOUBLE_EQ(pixels.copied, kSize * kSize / 2.0 + 100.0 + kSize * kSize / 2.0)
        << "the small fill in the top half and the top half of the large one are left out, the rest drawn";
}

TEST_F(DrawListTest, TrianglesCountTheirOwnArea) {
    const SDL_Vertex corners[3] = {{{0.0F, 0.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}},
                                   {{100.0F, 0.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}},
                                   {{0.0F, 100.0F}, {0, 0, 255, 255}, {0.0F, 0.0F}}};
    list.Triangles(nullptr, kWhite, corners, {});
    const PixelCount pixels = list.Replay(renderer, kSize, kSize);
    // The right triangle has legs of 100, so its area is 100 * 100 / 2 = 5000, half of its
    // bounding box. It counts as blended although its corners are opaque.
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
            // The largest values are 29 * 8 = 232 and 19 * 12 = 228, so neither channel overflows
            // its byte and no two pixels are alike.
            row[x] = (static_cast<std::uint32_t>(alpha) << 24U) | (static_cast<std::uint32_t>(x * 8) << 16U) |
                     (static_cast<std::uint32_t>(y * 12) << 8U) | 0x40U;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             surface->w, surface->h);
    // The pixels are copied into the texture, so the surface can be freed right after.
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
    // Source and place are both 22 x 15 and lie on whole pixels, so nothing is scaled and each
    // drawn pixel comes from one pixel of the picture.
    const SDL_Rect source{4, 2, 22, 15};
    const SDL_FRect placed{31.0F, 17.0F, 22.0F, 15.0F};
    // The clip cuts the placed picture on all four sides, so the mirroring must count from the
    // picture's edge and not from the clip's. Mirrored left to right, pixel 35 lies 4 in from the
    // left and shows source column 4 + 21 - 4 = 21.
    const SDL_Rect clip{35, 20, 12, 8};
    for (const Case& c : cases) {
        SDL_Texture* texture = StreamedGradient(renderer, c.alpha);
        textures.push_back(texture);
        // Either a translucent picture or a translucent tint calls for blending; a tint of colour
        // alone would not.
        const bool blended = c.alpha != 255 || c.tint.a != 255;
        list.Clear(kRed);
        if (c.clipped) list.SetClip(&clip);
        list.Copy(texture, source, placed, c.tint, blended, c.mirror);
        list.SetClip(nullptr);
        // Passing the target's surface gives the list direct access to the pixels it may write
        // itself.
        list.Replay(renderer, kSize, kSize, target);

        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* reference = SDL_CreateSoftwareRenderer(expected);
        // A texture can be used only with the renderer that made it, so the reference needs its
        // own copy of the same pixels.
        SDL_Texture* same = StreamedGradient(reference, c.alpha);
        SDL_SetRenderDrawColor(reference, 255, 0, 0, 255);
        SDL_RenderClear(reference);
        if (c.clipped) SDL_RenderSetClipRect(reference, &clip);
        SDL_SetTextureColorMod(same, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(same, c.tint.a);
        SDL_SetTextureBlendMode(same, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(reference, same, &source, &placed, 0.0, nullptr, c.mirror);
        // SDL may queue its drawing commands; presenting carries them out before the surface is
        // read.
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
        // Opaque copies must match exactly. Blending may round differently, so each channel may be
        // off by up to 2.
        EXPECT_LE(worst, blended ? 2 : 0) << c.name;
        SDL_DestroyTexture(same);
        SDL_DestroyRenderer(reference);
        SDL_FreeSurface(expected);
    }
}

// A picture of its own colour under an id, as Graphics names the textures it makes.
SDL_Texture* NamedPicture(SDL_Renderer* renderer, std::uint32_t argb, std::uintptr_t id, int size = kSize) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    for (int y = 0; y < size; y += 3) {
        // A pattern, so that a picture placed a pixel off is told apart.
        SDL_Rect dot{(y * 7) % size, y, 1, 1};
        // The dot moves along with the row: for a size of 20, rows 0, 3, 6 and 9 have it at
        // columns 0, 1, 2 and 3. The exclusive or changes the colour but leaves the alpha as it
        // was.
        SDL_FillRect(surface, &dot, argb ^ 0x00A05020U);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the user data carries a number, as Graphics's does.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(id));
    return texture;
}

// Two frames drawn one after the other on a target that keeps the last: what the second
// changes is drawn again, and only that, and the result is the frame drawn whole.
TEST_F(DrawListTest, AFrameDrawnInPartsEqualsTheFrameDrawnWhole) {
    SDL_Texture* sky = NamedPicture(renderer, 0xFF2080C0U, 101);
    SDL_Texture* pig = NamedPicture(renderer, 0xFFFFB0C0U, 102, 20);
    SDL_Texture* word = NamedPicture(renderer, 0xFFFFFFFFU, 103, 10);
    // It has the same pixels as the other word and differs only by its id, so only the id can tell
    // the list that the text changed.
    SDL_Texture* newWord = NamedPicture(renderer, 0xFFFFFFFFU, 104, 10);
    textures.insert(textures.end(), {sky, pig, word, newWord});
    // The defaults describe the first frame, and each case changes one field of it. A null label
    // stands for the first word.
    struct Frame {
        SDL_Color pigTint = kWhite;
        float pigX = 20.0F;
        SDL_Texture* label = nullptr;
        SDL_Rect clip{0, 0, kSize, kSize};
        float spin = 0.0F;
        SDL_Color fill{0, 0, 0, 90};
    };
    const auto record = [&](DrawList& into, const Frame& frame) {
        into.Clear(kRed);
        into.Copy(sky, {0, 0, kSize, kSize / 2}, {0.0F, 0.0F, kSize, kSize / 2.0F}, kWhite, false);
        into.Copy(pig, {0, 0, 20, 20}, {frame.pigX, 60.0F, 20.0F, 20.0F}, frame.pigTint, true);
        // The clip applies to the label alone and is lifted right after. The label covers rows 10
        // to 19, so the case that ends the clip at row 15 cuts it in half.
        into.SetClip(&frame.clip);
        into.Copy(frame.label != nullptr ? frame.label : word, {0, 0, 10, 10}, {70.0F, 10.0F, 10.0F, 10.0F},
                  kWhite, true);
        into.SetClip(nullptr);
        // The last rectangle is 5 pixels larger on every side than the picture's place, which
        // leaves room for the corners that stick out once it is turned.
        into.CopyTurned(pig, {0, 0, 20, 20}, {50.0F, 70.0F, 30.0F, 20.0F}, frame.spin, SDL_FLIP_NONE, kWhite,
                        true, {45.0F, 65.0F, 40.0F, 30.0F});
        into.Fill({5.0F, 85.0F, 30.0F, 10.0F}, frame.fill);
    };
    struct Case {
        const char* name;
        Frame next;
        DrawList::eChange change;
    };
    // The fill's alpha goes from 90 to 91 in the last case: even the smallest step counts as a
    // change. Only the frame recorded twice unaltered may report NOTHING.
    const Case cases[] = {
        {"nothing", {}, DrawList::eChange::NOTHING},
        {"a tint", {.pigTint = {255, 128, 128, 255}}, DrawList::eChange::PARTS},
        {"an alpha", {.pigTint = {255, 255, 255, 100}}, DrawList::eChange::PARTS},
        {"a move", {.pigX = 23.5F}, DrawList::eChange::PARTS},
        {"a new text at the same place", {.label = newWord}, DrawList::eChange::PARTS},
        {"a clip", {.clip = {0, 0, kSize, 15}}, DrawList::eChange::PARTS},
        {"a turn", {.spin = 20.0F}, DrawList::eChange::PARTS},
        {"a fill's alpha", {.fill = {0, 0, 0, 91}}, DrawList::eChange::PARTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists draw on the same target, so the whole frame's pixels are copied out before
        // the second list overwrites them.
        DrawList whole;
        record(whole, c.next);
        whole.Replay(renderer, kSize, kSize, target);
        std::vector<std::uint32_t> expected;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) expected.push_back(At(x, y));
        }
        // Wipes the expected picture; otherwise pixels that the second list failed to draw could
        // still look right.
        SDL_FillRect(target, nullptr, 0);
        DrawList kept;
        kept.SetTargetKeepsFrames(true);
        // The first replay has no earlier frame to compare with, so it is drawn whole and becomes
        // the one the next frame is measured against.
        record(kept, {});
        kept.Replay(renderer, kSize, kSize, target);
        EXPECT_EQ(kept.LastChange(), DrawList::eChange::WHOLE) << "the first frame";
        record(kept, c.next);
        kept.Replay(renderer, kSize, kSize, target);
        EXPECT_EQ(kept.LastChange(), c.change);
        int wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x)
                wrong +=
                    At(x, y) != expected[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)];
        }
        EXPECT_EQ(wrong, 0) << "pixels unlike the frame drawn whole";
        if (c.change == DrawList::eChange::PARTS) {
            double changed = 0.0;
            // Adds up the redrawn rectangles. Matching pixels alone would also pass if the whole
            // frame were drawn again, so the sum must stay under half of the 10000.
            for (const SDL_Rect& rect : kept.ChangedRects()) changed += rect.w * rect.h;
            EXPECT_LT(changed, kSize * kSize / 2.0) << "more than the change was drawn";
        }
    }
}

TEST_F(DrawListTest, ATargetThatLostItsFrameOrChangedSizeIsDrawnWhole) {
    SDL_Texture* sky = NamedPicture(renderer, 0xFF2080C0U, 201);
    textures.push_back(sky);
    DrawList kept;
    kept.SetTargetKeepsFrames(true);
    // Records the same commands every time, so only the size or a forgotten frame can make the
    // result differ.
    const auto frame = [&](int width, int height) {
        kept.Clear(kRed);
        kept.Copy(sky, {0, 0, 40, 40}, {10.0F, 10.0F, 40.0F, 40.0F}, kWhite, false);
        kept.Replay(renderer, width, height, target);
        return kept.LastChange();
    };
    EXPECT_EQ(frame(kSize, kSize), DrawList::eChange::WHOLE);
    EXPECT_EQ(frame(kSize, kSize), DrawList::eChange::NOTHING);
    kept.ForgetLastFrame();
    EXPECT_EQ(frame(kSize, kSize), DrawList::eChange::WHOLE) << "uncovered";
    // The new size is remembered in turn, and the next frame of that size has nothing to draw.
    EXPECT_EQ(frame(kSize, kSize - 10), DrawList::eChange::WHOLE) << "resized";
    EXPECT_EQ(frame(kSize, kSize - 10), DrawList::eChange::NOTHING);
    // A picture Graphics did not name could be a new one at an old address.
    SDL_Texture* unnamed = Picture(0xFF00FF00U);
    // The first round differs from the frame before it in any case. The second repeats the first
    // exactly, and still must not count as unchanged.
    for (int i = 0; i < 2; ++i) {
        kept.Clear(kRed);
        kept.Copy(unnamed, {0, 0, 40, 40}, {10.0F, 10.0F, 40.0F, 40.0F}, kWhite, false);
        kept.Replay(renderer, kSize, kSize, target);
        EXPECT_NE(kept.LastChange(), DrawList::eChange::NOTHING);
    }
}

// A picture streamed as the game's are for a frame in memory, named by an id: a rounded panel
// whose corners show through (or, with a hole, whose middle does too), with a pattern.
SDL_Texture* StreamedPanel(SDL_Renderer* renderer, std::uintptr_t id, int width, int height, bool hole) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    const int corner = 24;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The distance into a corner's square, and 0 along the straight edges and in the
            // middle. With a corner of 24, pixel (7, 7) gives 17 * 17 * 2 = 578, more than 576,
            // and is outside, while (8, 8) gives 512 and is inside.
            const int dx = std::max({corner - x, x - (width - 1 - corner), 0});
            const int dy = std::max({corner - y, y - (height - 1 - corner), 0});
            const bool outside = dx * dx + dy * dy > corner * corner;
            // The hole is 39 pixels wide and high, since the distance from the middle must stay
            // below 20. Its alpha of 90 lets part of the background through.
            const bool inHole = hole && std::abs(x - width / 2) < 20 && std::abs(y - height / 2) < 20;
            const std::uint32_t alpha = outside ? 0U : (inHole ? 90U : 255U);
            row[x] = (alpha << 24U) | (static_cast<std::uint32_t>(x * 3 % 256) << 16U) |
                     (static_cast<std::uint32_t>(y * 5 % 256) << 8U) | 0x60U;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the user data carries a number, as Graphics's does.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(id));
    return texture;
}

// A panel with see-through corners over a faded backdrop (a rules card over a dimmed board):
// what its opaque middle hides is left out, and the frame is the one its commands draw one by
// one, each over the last.
TEST(DrawListCovers, APanelsOpaqueMiddleHidesWhatIsUnderItAndChangesNoPixel) {
    constexpr int kSide = 320;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* backdrop = StreamedPanel(renderer, 301, kSide, kSide, false);
    SDL_Texture* panel = StreamedPanel(renderer, 302, 200, 240, false);
    SDL_Texture* ring = StreamedPanel(renderer, 303, 200, 240, true);
    struct Case {
        const char* name;
        SDL_Texture* picture;
        SDL_Color tint;
        SDL_RendererFlip mirror;
        bool clipped;
        bool hides;
    };
    // Tint and mirroring keep the middle opaque, and a clip only makes it smaller. A faded tint
    // makes every pixel translucent, and the ring has a translucent middle, so in these two
    // nothing may be left out.
    const Case cases[] = {
        {"a panel as it is", panel, kWhite, SDL_FLIP_NONE, false, true},
        {"a panel tinted", panel, {200, 180, 255, 255}, SDL_FLIP_NONE, false, true},
        {"a panel mirrored", panel, kWhite, SDL_FLIP_HORIZONTAL, false, true},
        {"a panel clipped to its top", panel, kWhite, SDL_FLIP_NONE, true, true},
        {"a panel faded", panel, {255, 255, 255, 200}, SDL_FLIP_NONE, false, false},
        {"a panel that shows through its middle", ring, kWhite, SDL_FLIP_NONE, false, false},
    };
    const SDL_Rect topHalf{0, 0, kSide, kSide / 2};
    // Records the whole frame when `only` is negative, or else just the command with that index,
    // and then returns how many commands there are. The clip is set either way, so a panel
    // recorded alone is cut just as in the full frame.
    const auto record = [&](DrawList& into, const Case& c, int only, std::uint8_t bandAlpha = 100) {
        // Each command alone when `only` names it, so that nothing can hide it.
        int index = 0;
        // Counts on each call, so it must be asked exactly once for each command, in order. A
        // negative `only` ends the test early and leaves the index at 0, so the returned count
        // means something only in the other mode.
        const auto wanted = [&] { return only < 0 || only == index++; };
        if (wanted()) into.Clear(kRed);
        if (wanted())
            into.Copy(backdrop, {0, 0, kSide, kSide}, {0.0F, 0.0F, kSide, kSide}, {255, 255, 255, 204}, true);
        if (wanted()) into.Fill({30.5F, 50.25F, 250.0F, 30.0F}, {0, 0, 255, bandAlpha});
        if (c.clipped) into.SetClip(&topHalf);
        if (wanted())
            into.Copy(c.picture, {0, 0, 200, 240}, {60.0F, 40.0F, 200.0F, 240.0F}, c.tint, true, c.mirror);
        into.SetClip(nullptr);
        if (wanted()) into.Fill({100.0F, 100.0F, 40.0F, 40.0F}, {0, 255, 0, 128});
        return index;
    };
    const auto pixels = [&] {
        // Reads the surface as one block, which holds because a row of 320 pixels of 4 bytes has
        // no padding. Unlike At, this compares the alpha too.
        const auto* first = static_cast<const std::uint32_t*>(target->pixels);
        return std::vector<std::uint32_t>(first, first + kSide * kSide);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList oneByOne;
        // Draws the clear and learns the count of 5, so the loop goes on with commands 1 to 4.
        // Each replay paints over what the last one left on the target.
        const int count = record(oneByOne, c, 0);
        double drawnOneByOne = oneByOne.Replay(renderer, kSide, kSide, target).Total();
        for (int only = 1; only < count; ++only) {
            record(oneByOne, c, only);
            drawnOneByOne += oneByOne.Replay(renderer, kSide, kSide, target).Total();
        }
        const std::vector<std::uint32_t> expected = pixels();
        SDL_FillRect(target, nullptr, 0);
        DrawList together;
        record(together, c, -1);
        const double drawn = together.Replay(renderer, kSide, kSide, target).Total();
        const std::vector<std::uint32_t> actual = pixels();
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < actual.size(); ++i) wrong += actual[i] != expected[i] ? 1U : 0U;
        EXPECT_EQ(wrong, 0U) << "pixels unlike the commands drawn one by one";
        if (c.hides) {
            // Even clipped to rows 40 to 159, the panel covers 200 * 120 = 24000 pixels, so its
            // opaque middle can save far more than the 10000 asked for.
            EXPECT_LT(drawn, drawnOneByOne - 10000.0) << "what the middle hides was drawn";
        } else {
            // The counts must agree exactly: a smaller one would mean that something still visible
            // was skipped.
            EXPECT_DOUBLE_EQ(drawn, drawnOneByOne);
        }

        // A band across the panel changes: drawn again in part, it matches the frame drawn whole.
        DrawList whole;
        // Only the band's alpha differs, 160 instead of 100. The band runs from x 30.5 to 280.5
        // and the panel from 60 to 260, so it shows on both sides and passes beneath the panel.
        record(whole, c, -1, 160);
        whole.Replay(renderer, kSide, kSide, target);
        const std::vector<std::uint32_t> changedWhole = pixels();
        DrawList kept;
        kept.SetTargetKeepsFrames(true);
        record(kept, c, -1);
        kept.Replay(renderer, kSide, kSide, target);
        // The changed parts need every layer from the clear upwards, because blending the
        // translucent ones onto their old result would count them twice.
        record(kept, c, -1, 160);
        kept.Replay(renderer, kSide, kSide, target);
        EXPECT_EQ(kept.LastChange(), DrawList::eChange::PARTS);
        const std::vector<std::uint32_t> inParts = pixels();
        wrong = 0;
        for (std::size_t i = 0; i < inParts.size(); ++i) wrong += inParts[i] != changedWhole[i] ? 1U : 0U;
        EXPECT_EQ(wrong, 0U) << "pixels drawn in part unlike the frame drawn whole";
    }
    // Each case used these textures, so they go only now, before the renderer that owns them.
    for (SDL_Texture* texture : {backdrop, panel, ring}) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
