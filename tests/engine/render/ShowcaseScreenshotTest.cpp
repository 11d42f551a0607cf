/*
 * Opens the showcase scene in a test app and checks it in two ways. The parameterised test takes a
 * screenshot at two window sizes, turns each object's bounds into a pixel box and counts or
 * samples expected colours there, so it needs no stored reference picture. The other test drives a
 * scripted tap and checks that ScreenLocator finds controls and sprites by name. The colours here
 * must match those ShowcaseScene sets.
 */
#include "engine/core/GameObject.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLocator.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/render/ShowcaseScene.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
constexpr Rgb kPigSkin{255, 182, 201};
constexpr Rgb kTitleBlue{25, 45, 170};
constexpr Rgb kFillOrange{255, 140, 0};
constexpr Rgb kTrack{70, 70, 90};

struct ScreenBox {
    float left = 0.0F;
    float bottom = 0.0F;
    float right = 0.0F;
    float top = 0.0F;
};

// Projects the two opposite corners of the world bounds through the main camera. The named object
// must exist and carry a renderer, because the lookups are dereferenced directly.
ScreenBox SpriteBox(const char* name) {
    const Bounds bounds = GameObject::Find(name)->GetComponent<Renderer>()->WorldBounds();
    const Camera& camera = *Camera::Main();
    const Vector3 low = camera.WorldToScreenPoint(bounds.min);
    const Vector3 high = camera.WorldToScreenPoint(bounds.max);
    return {low.x, low.y, high.x, high.y};
}

// Controls already know their rectangle in screen pixels, so no camera is involved; the result has
// the same form as SpriteBox's and fits the same counting.
ScreenBox ControlBox(const char* name) {
    const Rect area = GameObject::Find(name)->GetComponent<RectTransform>()->ScreenRect();
    return {area.x, area.y, area.x + area.width, area.y + area.height};
}

int Count(const Screenshot& shot, const ScreenBox& box, Rgb color, int tolerance = 30) {
    return shot.CountNear(box.left, box.bottom, box.right, box.top, color, tolerance);
}

float Area(const ScreenBox& box) { return (box.right - box.left) * (box.top - box.bottom); }

// Multiplies channel by channel, with 255 as one, and truncates. The pig's skin under the tint
// {120, 170, 255} becomes {120, 121, 201}, since 182 * 170 / 255 is 121.
Rgb Tinted(Rgb color, Rgb tint) {
    return {color.r * tint.r / 255, color.g * tint.g / 255, color.b * tint.b / 255};
}

class ShowcaseAtSize : public ::testing::TestWithParam<std::pair<int, int>> {};
}  // namespace

TEST_P(ShowcaseAtSize, EveryDrawableShowsItsColours) {
    EngineTestApp app(EngineTestApp::kEmptyScene, 1, ScreenOfSize(GetParam().first, GetParam().second));
    ShowcaseScene::Open();
    app.StepFrames(2);
    const Screenshot shot(app.DataFolder());
    // If the window didn't get the requested size, the pixel checks below would mean nothing, so
    // the test stops here.
    ASSERT_EQ(shot.width(), GetParam().first);

    const ScreenBox sprite = SpriteBox("showcaseSprite");
    const ScreenBox tinted = SpriteBox("showcaseTinted");
    const ScreenBox mirrored = SpriteBox("showcaseMirrored");
    // A good part of each pig is skin; the tinted one has none of the plain skin.
    EXPECT_GT(Count(shot, sprite, kPigSkin, 12), Area(sprite) * 0.15F);
    EXPECT_GT(Count(shot, tinted, Tinted(kPigSkin, {120, 170, 255}), 12), Area(tinted) * 0.15F);
    // Plain skin has red 255 and tinted skin 120, far beyond the tolerance of 12, so a single
    // match would mean the tint was not applied somewhere.
    EXPECT_EQ(Count(shot, tinted, kPigSkin, 12), 0);
    // The mirrored pig is the plain one reflected about its vertical axis.
    int matches = 0;
    int samples = 0;
    // Ten steps each way, from 0.05 to 0.95, sample 100 points and keep off the edges of the box.
    for (float u = 0.05F; u < 1.0F; u += 0.1F) {
        for (float v = 0.05F; v < 1.0F; v += 0.1F) {
            const Rgb plain = shot.At(sprite.left + (sprite.right - sprite.left) * u,
                                      sprite.bottom + (sprite.top - sprite.bottom) * v);
            // The same u is measured from the right edge here and from the left edge above, so the
            // pair shows the same spot of the picture.
            const Rgb reflected = shot.At(mirrored.right - (mirrored.right - mirrored.left) * u,
                                          mirrored.bottom + (mirrored.top - mirrored.bottom) * v);
            matches += Near(plain, reflected, 40) ? 1 : 0;
            ++samples;
        }
    }
    // More than 80 of the 100 points must agree; the rest may differ where an outline falls on
    // slightly different pixels.
    EXPECT_GT(matches, samples * 8 / 10);

    EXPECT_GT(Count(shot, ControlBox("showcaseText"), kTitleBlue), 500);
    const ScreenBox bar = ControlBox("showcaseFill");
    const float middle = (bar.bottom + bar.top) * 0.5F;
    // The bar is half full, so its edge lies at 0.5 of the width. Samples at 0.45 and 0.55 pin
    // that edge from both sides, and those at 0.25 and 0.75 show that the halves are evenly
    // coloured.
    EXPECT_PRED2(Close, shot.At(bar.left + (bar.right - bar.left) * 0.25F, middle), kFillOrange);
    EXPECT_PRED2(Close, shot.At(bar.left + (bar.right - bar.left) * 0.45F, middle), kFillOrange);
    EXPECT_PRED2(Close, shot.At(bar.left + (bar.right - bar.left) * 0.55F, middle), kTrack);
    EXPECT_PRED2(Close, shot.At(bar.left + (bar.right - bar.left) * 0.75F, middle), kTrack);

    EXPECT_GT(Count(shot, ControlBox("showcaseButton"), {79, 176, 255}), 1000);
    const Rect firstRow = GameObject::Find("showcaseRow1")->GetComponent<RectTransform>()->ScreenRect();
    // Eight pixels in from the left edge, the sample takes the row's background and not its label.
    EXPECT_PRED2(Close, shot.At(firstRow.x + 8.0F, firstRow.y + firstRow.height * 0.5F),
                 (Rgb{255, 214, 102}));
    // This colour lies about a quarter of the way from the trail's start colour to its end colour;
    // the wide tolerance allows for the gradient and the fading.
    EXPECT_GT(Count(shot, SpriteBox("showcaseTrail"), {255, 150, 50}, 60), 50);
    EXPECT_GT(Count(shot, SpriteBox("showcaseParticles"), {255, 80, 200}, 50), 30);
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, ShowcaseAtSize,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(768, 1024)),
                         [](const auto& testCase) {
                             // Names the cases after the window, such as 540x960, so that a
                             // failure tells which size broke.
                             return std::to_string(testCase.param.first) + "x" +
                                    std::to_string(testCase.param.second);
                         });

TEST(ScreenLocator, ScriptedTapsFindControlsAndSpritesByName) {
    EngineTestApp app;
    ShowcaseScene::Open();
    int clicks = 0;
    // This listener joins the logging one that the scene added, and counts the taps that really
    // reach the button.
    GameObject::Find("showcaseButton")->GetComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    std::string error;
    const auto commands = ScriptPlayer::Parse("0.1 tap @showcaseButton\n", error);
    ASSERT_TRUE(commands.has_value()) << error;
    ScriptPlayer::SetCommands(commands.value_or(std::vector<ScriptPlayer::Command>{}));
    // The tap is due at 0.1 seconds, so a whole second leaves ample time for the press and the
    // release to be handled.
    app.StepSeconds(1.0);
    EXPECT_EQ(clicks, 1);

    const std::optional<Vector2> found = ScreenLocator::Locate("showcaseButton");
    ASSERT_TRUE(found.has_value());
    const Vector2 button = found.value_or(Vector2());
    const Vector2 centre = GameObject::Find("showcaseButton")->GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_NEAR(button.x, centre.x, 1e-3F);
    // ScreenLocator measures y down from the top, while ScreenCenter measures it up from the
    // bottom, hence the subtraction from the window's height of 960.
    EXPECT_NEAR(button.y, 960.0F - centre.y, 1e-3F);
    const std::optional<Vector2> foundPig = ScreenLocator::Locate("showcaseTinted");
    ASSERT_TRUE(foundPig.has_value());
    const Vector2 pig = foundPig.value_or(Vector2());
    // The tinted pig was placed at {0, 2.6}. At 96 pixels a unit that is 729.6 pixels up from the
    // bottom, so the locator should give 230.4 from the top.
    const Vector3 expected = Camera::Main()->WorldToScreenPoint({0.0F, 2.6F, 0.0F});
    EXPECT_NEAR(pig.x, expected.x, 1e-2F);
    EXPECT_NEAR(pig.y, 960.0F - expected.y, 1e-2F);
    EXPECT_FALSE(ScreenLocator::Locate("noSuchObject").has_value());
}
