/*
 * Checks the easing curves at their start, middle and end, the bounce at its contact points, and
 * which curve is the default.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

TEST(Ease, EveryCurveRunsFromZeroToOneThroughItsMiddleValue) {
    struct Case {
        eEase ease;
        float middle;
    };
    // An out curve mirrors its in curve: 0.5 squared is 0.25 for IN_QUAD and 1 - 0.25 is 0.75 for
    // OUT_QUAD. A curve missing from this table isn't tested.
    const Case cases[] = {
        {eEase::LINEAR, 0.5F},        {eEase::IN_SINE, 0.2928932F},  {eEase::OUT_SINE, 0.7071068F},
        {eEase::IN_OUT_SINE, 0.5F},   {eEase::IN_QUAD, 0.25F},       {eEase::OUT_QUAD, 0.75F},
        {eEase::IN_OUT_QUAD, 0.5F},   {eEase::IN_CUBIC, 0.125F},     {eEase::OUT_CUBIC, 0.875F},
        {eEase::IN_OUT_CUBIC, 0.5F},  {eEase::IN_QUART, 0.0625F},    {eEase::OUT_QUART, 0.9375F},
        {eEase::IN_OUT_QUART, 0.5F},  {eEase::IN_EXPO, 0.03125F},    {eEase::OUT_EXPO, 0.96875F},
        {eEase::IN_OUT_EXPO, 0.5F},   {eEase::IN_BOUNCE, 0.234375F}, {eEase::OUT_BOUNCE, 0.765625F},
        {eEase::IN_OUT_BOUNCE, 0.5F},
    };
    for (const Case& c : cases) {
        const int index = static_cast<int>(c.ease);
        // A bare exponential such as 2^(10(t - 1)) gives about 0.001 at 0, so these curves need
        // exact ends.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0F), 0.0F) << index;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5F), c.middle, 1e-5F) << index;
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0F), 1.0F) << index;
    }
}

TEST(Ease, BounceOutTouchesDownAtItsBounces) {
    EXPECT_NEAR(Easing::OutBounce(1.0F / 2.75F), 1.0F, 1e-5F);
    // Between the touches at 1/2.75 and 2/2.75 the curve dips to 0.75, halfway at 1.5/2.75.
    EXPECT_NEAR(Easing::OutBounce(2.0F / 2.75F), 1.0F, 1e-5F);
    EXPECT_NEAR(Easing::OutBounce(1.5F / 2.75F), 0.75F, 1e-5F);
}

TEST(Ease, DefaultIsQuadraticOut) { EXPECT_EQ(kDefaultEase, eEase::OUT_QUAD); }
