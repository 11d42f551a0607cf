#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

namespace {
// A 1366 x 768 laptop with a 32-pixel panel at the top.
constexpr WindowArea kLaptop{0, 32, 1366, 736};
constexpr WindowFrame kTitleBar{30, 1, 1, 1};
}  // namespace

TEST(WindowFit, FirstStartIsPortraitAsTallAsTheUsableAreaHoldsAndCentred) {
    struct Case {
        WindowArea usable;
        WindowFrame frame;
    };
    const Case cases[] = {
        {kLaptop, kTitleBar},
        {{0, 0, 1920, 1080}, WindowFit::kFrameGuess},
        {{1920, 0, 1080, 1920}, {}},     // a second display, turned upright
        {{0, 0, 600, 1900}, kTitleBar},  // so narrow that the width decides
    };
    for (const Case& each : cases) {
        const WindowArea window = WindowFit::FirstStart(each.usable, each.frame);
        EXPECT_TRUE(WindowFit::Inside(window, each.frame, each.usable)) << each.usable.width;
        EXPECT_LT(window.width, window.height);
        EXPECT_NEAR(static_cast<double>(window.width) / window.height, 9.0 / 16.0, 0.01);
        // One of the two sides meets the margin: the window is as large as it may be.
        const int spareHigh = each.usable.height - window.height - each.frame.top - each.frame.bottom;
        const int spareWide = each.usable.width - window.width - each.frame.left - each.frame.right;
        EXPECT_TRUE(spareHigh - 2 * WindowFit::kMargin <= 1 || spareWide - 2 * WindowFit::kMargin <= 1)
            << spareHigh << " " << spareWide;
        // Centred, frame included.
        const int above = window.y - each.frame.top - each.usable.y;
        const int below = each.usable.y + each.usable.height - (window.y + window.height + each.frame.bottom);
        EXPECT_LE(std::abs(above - below), 1);
    }
    EXPECT_EQ(WindowFit::FirstStart(kLaptop, kTitleBar).height, 736 - 2 * WindowFit::kMargin - 31);
}

TEST(WindowFit, AStoredSizeThatNoLongerFitsShrinksKeepingItsShape) {
    // 540 x 960, stored on a large screen, on the laptop.
    const WindowArea shrunk = WindowFit::Shrunk(540, 960, kLaptop, kTitleBar);
    EXPECT_TRUE(WindowFit::Inside(shrunk, kTitleBar, kLaptop));
    EXPECT_NEAR(static_cast<double>(shrunk.width) / shrunk.height, 540.0 / 960.0, 0.01);
    // Too wide rather than too tall.
    const WindowArea wide = WindowFit::Shrunk(3000, 600, kLaptop, kTitleBar);
    EXPECT_TRUE(WindowFit::Inside(wide, kTitleBar, kLaptop));
    EXPECT_NEAR(static_cast<double>(wide.width) / wide.height, 5.0, 0.05);
    // A size that fits stays as it is, centred.
    const WindowArea fits = WindowFit::Shrunk(400, 600, kLaptop, kTitleBar);
    EXPECT_EQ(fits.width, 400);
    EXPECT_EQ(fits.height, 600);
    EXPECT_TRUE(WindowFit::Inside(fits, kTitleBar, kLaptop));
    // The largest stored size the game takes cannot overflow the arithmetic.
    const WindowArea huge = WindowFit::Shrunk(8192, 8192, kLaptop, kTitleBar);
    EXPECT_TRUE(WindowFit::Inside(huge, kTitleBar, kLaptop));
}

TEST(WindowFit, AUsableAreaTooSmallForAnyWindowStillGetsTheSmallestOne) {
    const WindowArea tiny{0, 0, 100, 100};
    const WindowArea first = WindowFit::FirstStart(tiny, kTitleBar);
    EXPECT_GE(first.width, WindowFit::kSmallest);
    EXPECT_GE(first.height, WindowFit::kSmallest);
    const WindowArea shrunk = WindowFit::Shrunk(540, 960, tiny, kTitleBar);
    EXPECT_GE(shrunk.width, WindowFit::kSmallest);
    EXPECT_GE(shrunk.height, WindowFit::kSmallest);
}
