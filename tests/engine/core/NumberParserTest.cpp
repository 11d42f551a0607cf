/*
 * Pins down which texts the number parser accepts and which it turns away. One test compares the
 * values of plain decimals, the other expects a false result for malformed, non-finite and
 * out-of-range texts. The bounds passed in also choose the number type, so the same text can be
 * tried as a double and as a whole number.
 */
#include "engine/core/NumberParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

TEST(NumberParser, ReadsPlainDecimalsWithinTheirRange) {
    EXPECT_EQ(NumberParser::Parse("7", 1, 30), 7);
    EXPECT_EQ(NumberParser::Parse("-12", -20, 0), -12);
    EXPECT_EQ(NumberParser::Parse("4294967295", 0U, std::numeric_limits<unsigned>::max()), 4294967295U);
    EXPECT_EQ(NumberParser::Parse("0.25", 0.0, 1.0), 0.25);
    EXPECT_EQ(NumberParser::Parse(".5", 0.0, 1.0), 0.5);
    EXPECT_EQ(NumberParser::Parse("5.", 0.0, 10.0), 5.0);
    EXPECT_EQ(NumberParser::Parse("1e2", 0.0, 1000.0), 100.0);
    EXPECT_EQ(NumberParser::Parse("-0.5", -1.0F, 1.0F), -0.5F);
}

TEST(NumberParser, RefusesEverythingElse) {
    const std::vector<std::string> refused = {"",     " 1",  "1 ",   "+1",    "0x10",   "0x1p3", "inf",
                                              "-inf", "nan", "-nan", "1e999", "1e-999", "1,5",   "1.5x",
                                              "-",    "--1", ".",    "e5",    "1e",     "\t1"};
    for (const std::string& text : refused) {
        // Bounds of 1e30 either way are wide enough that ordinary numbers would pass, so a refusal
        // here comes from the form of the text, or from a size such as 1e999 that a double cannot
        // hold.
        EXPECT_FALSE(NumberParser::Parse(text, -1e30, 1e30)) << "'" << text << "'";
        EXPECT_FALSE(
            NumberParser::Parse(text, std::numeric_limits<long>::lowest(), std::numeric_limits<long>::max()))
            << "'" << text << "'";
    }
    EXPECT_FALSE(NumberParser::Parse("31", 1, 30));
    EXPECT_FALSE(NumberParser::Parse("-1", 0U, 10U));
    EXPECT_FALSE(NumberParser::Parse("3.5e38", -1e38F, 1e38F));
    // These bounds are the whole float range, so 1e39 has to be refused as an overflow and not
    // clamped to the largest float, about 3.4e38.
    EXPECT_FALSE(
        NumberParser::Parse("1e39", std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
    // Whole-number bounds ask for a whole number: the fraction is refused, not cut down to 1.
    EXPECT_FALSE(NumberParser::Parse("1.5", 0, 10));
}
