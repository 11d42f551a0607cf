/*
 * Checks the bounds, the repeatability and the scripting of the random source. Whole numbers leave
 * out the upper bound, while fractions may reach it. The tests create an engine and then set a
 * seed, so that a run can be repeated.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>

TEST(Random, WholeNumbersStayBelowTheUpperBoundAndReachEveryValue) {
    const Engine engine;
    Random::Seed(42);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int value = Random::Range(3, 8);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 8);
        ++seen[static_cast<std::size_t>(value - 3)];
    }
    // 5000 draws over five values come to about 1000 each; 800 leaves room for chance but still
    // catches a lopsided spread.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its lower bound";
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(Random, FractionsStayWithinBothBounds) {
    const Engine engine;
    Random::Seed(7);
    for (int i = 0; i < 5000; ++i) {
        const float value = Random::Range(0.2F, 1.8F);
        ASSERT_GE(value, 0.2F);
        ASSERT_LE(value, 1.8F);
    }
}

TEST(Random, SameSeedGivesSameDraws) {
    const Engine engine;
    Random::Seed(99);
    const int first = Random::Range(0, 1000000);
    const float second = Random::Value();
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(Random::Value(), second);
}

TEST(Random, ScriptedDrawsComeFirstAndAreClampedIntoRange) {
    const Engine engine;
    Random::Seed(1);
    // For Range(0, 10) the 2 passes unchanged, 50 is clamped to 9, the largest whole number below
    // the upper bound, and -4 to 0. Fractions are scripted apart from whole numbers.
    Random::ScriptNextInts({2, 50, -4});
    Random::ScriptNextFloats({0.25F});
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_FLOAT_EQ(Random::Range(0.0F, 1.0F), 0.25F);
    Random::ClearScript();
}
