/*
 * Hands SVG text to SvgSizeOf and compares the size it reads from the root element with a table.
 * Most rows stop after the opening tag, so the size has to come from that tag alone.
 */
#include "engine/render/SvgSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

TEST(SvgSize, ReadsTheRootElementsSizeWithoutRasterising) {
    struct Case {
        std::string_view svg;
        std::optional<Vector2> size;
    };
    // Each side is settled by itself: width 120 with a 300 by 400 viewBox gives 120 by 400.
    // Percentages yield to the viewBox, and 32.5 rounds to 33.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 220" width="200" height="220">)",
         Vector2{200.0F, 220.0F}},
        {R"(<?xml version="1.0"?><!-- art --><svg width='64px' height = "32.5" stroke-width="9">)",
         Vector2{64.0F, 33.0F}},
        {R"(<svg viewBox="0,0,1080,1920"><rect width="5" height="5"/></svg>)", Vector2{1080.0F, 1920.0F}},
        {R"(<svg width="120" viewBox="0 0 300 400">)", Vector2{120.0F, 400.0F}},
        {R"(<svg width="50%" height="50%" viewBox="0 0 10 20">)", Vector2{10.0F, 20.0F}},
        {R"(<svg stroke-width="3" viewBox="bad">)", std::nullopt},
        {R"(<svgx width="3" height="3">)", std::nullopt},
        {R"(<svg width="-4" height="4">)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vector2> size = SvgSizeOf(c.svg);
        // ASSERT_EQ leaves the test on a mismatch, so past the next line both optionals hold a
        // value.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (!size) continue;
        EXPECT_EQ(size->x, c.size->x) << c.svg;
        EXPECT_EQ(size->y, c.size->y) << c.svg;
    }
}
