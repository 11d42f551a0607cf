#include "engine/render/FrameBlend.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Where the processor has AVX2 the row loops also come built for it, chosen when the game
// starts: eight pixels a step with real 32-bit multiplies, where SSE2 has to emulate them.
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__)
#define SNOUT_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define SNOUT_ROW_LOOP
#endif

namespace {
constexpr std::uint32_t kPairMask = 0x00FF00FFU;

// Two channels at once, each in 16 bits of the word: each x / 255, rounded, for x up to
// 255 * 255.
std::uint32_t Div255Pair(std::uint32_t x) {
    x += 0x00800080U;
    return ((x + ((x >> 8U) & kPairMask)) >> 8U) & kPairMask;
}

// The pixel blended over another: colour channels in pairs (red with blue, alpha with
// green), the picture's alpha counting as full on the frame's alpha channel.
std::uint32_t Over(std::uint32_t redBlue, std::uint32_t green, std::uint32_t alpha, std::uint32_t under) {
    const std::uint32_t keep = 255U - alpha;
    const std::uint32_t blendedRedBlue = Div255Pair(redBlue * alpha + (under & kPairMask) * keep);
    const std::uint32_t alphaGreen = (255U << 16U) | green;
    const std::uint32_t blendedAlphaGreen =
        Div255Pair(alphaGreen * alpha + ((under >> 8U) & kPairMask) * keep);
    return blendedRedBlue | (blendedAlphaGreen << 8U);
}

std::uint32_t* RowOf(SDL_Surface& frame, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame.pixels) + y * frame.pitch);
}

SNOUT_ROW_LOOP void FillRow(std::uint32_t* __restrict row, int count, std::uint32_t redBlue,
                            std::uint32_t green, std::uint32_t alpha) {
    for (int x = 0; x < count; ++x) row[x] = Over(redBlue, green, alpha, row[x]);
}

// Pictures are read in blocks: a block wholly transparent leaves the frame as it is, and
// one wholly opaque (drawn as it is) replaces it, as blending them would give exactly.
constexpr int kBlock = 16;

struct BlockAlpha {
    bool clear = false;
    bool opaque = false;
};

[[gnu::always_inline]] inline BlockAlpha AlphaOf(const std::uint32_t* __restrict from) {
    std::uint32_t any = 0;
    std::uint32_t all = ~0U;
    for (int i = 0; i < kBlock; ++i) {
        any |= from[i];
        all &= from[i];
    }
    return {(any >> 24U) == 0U, (all >> 24U) == 0xFFU};
}

[[gnu::always_inline]] inline std::uint32_t Tinted(std::uint32_t over, std::uint32_t under, std::uint32_t red,
                                                   std::uint32_t green, std::uint32_t blue,
                                                   std::uint32_t alpha) {
    const std::uint32_t redBlue = Div255Pair((((over >> 16U) & 0xFFU) * red) << 16U | (over & 0xFFU) * blue);
    return Over(redBlue, Div255Pair(((over >> 8U) & 0xFFU) * green),
                Div255Pair(((over >> 24U) & 0xFFU) * alpha), under);
}

[[gnu::always_inline]] inline std::uint32_t Faded(std::uint32_t over, std::uint32_t under,
                                                  std::uint32_t alpha) {
    return Over(over & kPairMask, (over >> 8U) & 0xFFU, Div255Pair(((over >> 24U) & 0xFFU) * alpha), under);
}

[[gnu::always_inline]] inline std::uint32_t AsItIs(std::uint32_t over, std::uint32_t under) {
    return Over(over & kPairMask, (over >> 8U) & 0xFFU, over >> 24U, under);
}

// The tint's channels are passed one by one so that the loop keeps them in registers.
SNOUT_ROW_LOOP void CopyRow(std::uint32_t* __restrict row, const std::uint32_t* __restrict from, int count,
                            std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha) {
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        if (AlphaOf(from + x).clear) continue;
        for (int i = x; i < x + kBlock; ++i) row[i] = Tinted(from[i], row[i], red, green, blue, alpha);
    }
    for (; x < count; ++x) row[x] = Tinted(from[x], row[x], red, green, blue, alpha);
}

// A picture as it is: its own alpha alone.
SNOUT_ROW_LOOP void OverRow(std::uint32_t* __restrict row, const std::uint32_t* __restrict from, int count) {
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        const BlockAlpha alpha = AlphaOf(from + x);
        if (alpha.clear) continue;
        if (alpha.opaque) {
            std::copy(from + x, from + x + kBlock, row + x);
            continue;
        }
        for (int i = x; i < x + kBlock; ++i) row[i] = AsItIs(from[i], row[i]);
    }
    for (; x < count; ++x) row[x] = AsItIs(from[x], row[x]);
}

// A fade alone leaves the colours as they are.
SNOUT_ROW_LOOP void FadeRow(std::uint32_t* __restrict row, const std::uint32_t* __restrict from, int count,
                            std::uint32_t alpha) {
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        if (AlphaOf(from + x).clear) continue;
        for (int i = x; i < x + kBlock; ++i) row[i] = Faded(from[i], row[i], alpha);
    }
    for (; x < count; ++x) row[x] = Faded(from[x], row[x], alpha);
}
}  // namespace

void FrameBlend::Fill(SDL_Surface& frame, const SDL_Rect& area, SDL_Color color) {
    const std::uint32_t redBlue = (static_cast<std::uint32_t>(color.r) << 16U) | color.b;
    for (int y = area.y; y < area.y + area.h; ++y)
        FillRow(RowOf(frame, y) + area.x, area.w, redBlue, color.g, color.a);
}

void FrameBlend::Copy(SDL_Surface& frame, const SDL_Rect& area, const void* picture, int picturePitch,
                      int sourceX, int sourceY, SDL_Color tint, SDL_RendererFlip mirror, bool blended) {
    const bool mirrorX = (mirror & SDL_FLIP_HORIZONTAL) != 0;
    const bool mirrorY = (mirror & SDL_FLIP_VERTICAL) != 0;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // A row read right to left is turned round here first, so that the loops stay simple.
    thread_local std::vector<std::uint32_t> reversed;
    if (mirrorX) reversed.resize(static_cast<std::size_t>(area.w));
    for (int line = 0; line < area.h; ++line) {
        const int pictureRow = mirrorY ? sourceY - line : sourceY + line;
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture) +
                                                                  pictureRow * picturePitch);
        if (mirrorX) {
            std::reverse_copy(from + sourceX - area.w + 1, from + sourceX + 1, reversed.begin());
            from = reversed.data();
        } else {
            from += sourceX;
        }
        std::uint32_t* row = RowOf(frame, area.y + line) + area.x;
        if (!blended && white) {
            std::copy(from, from + area.w, row);
        } else if (white && tint.a == 255) {
            OverRow(row, from, area.w);
        } else if (white) {
            FadeRow(row, from, area.w, tint.a);
        } else {
            CopyRow(row, from, area.w, tint.r, tint.g, tint.b, tint.a);
        }
    }
}
