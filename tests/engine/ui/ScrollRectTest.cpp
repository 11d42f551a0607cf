/*
 * Drives a scrolling list of buttons with a simulated finger and checks where the content ends up,
 * how fast it moves and which rows were clicked. Each test builds the same ListScene, then moves
 * it by finger or by normalized position, where 1 is the top and 0 the bottom. Finger positions
 * are pixels while the content is laid out in reference units, two to a pixel, so drags are
 * compared as shares of the 3200 hidden units.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A list 800 reference units tall (400 pixels at 540 × 960) over content of 20 rows of 200,
// each row a button.
struct ListScene {
    // Set by Build, as is content; both are null before it runs and point at components the scene
    // owns.
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;

    void Build() {
        RectTransform& view = MakeBox("levelList", MakeCanvas(), {0.5F, 0.5F}, {}, {600.0F, 800.0F});
        view.gameObject().AddComponent<RectMask2D>();
        list = &view.gameObject().AddComponent<ScrollRect>();
        content = &MakeBox("content", view.gameObject(), {0.5F, 1.0F}, {}, {600.0F, 4000.0F});
        // With anchor and pivot both at the top centre, a zero position puts the content's top
        // edge on the list's top edge, and the content hangs down from there.
        content->pivot = {0.5F, 1.0F};
        list->content = content;
        for (int row = 0; row < 20; ++row) {
            const std::string name = "level" + std::to_string(row + 1);
            // Row centres lie at -100, -300 and so on down to -3900. Buttons are 180 high in steps
            // of 200, which leaves a gap of 20 between neighbours.
            Button& button = MakeBox(name, content->gameObject(), {0.5F, 1.0F},
                                     {0.0F, -200.0F * static_cast<float>(row) - 100.0F}, {500.0F, 180.0F})
                                 .gameObject()
                                 .AddComponent<Button>();
            // The name is copied because the loop's string is gone by the time of a click. The
            // scene object is held by address, so it must stay in place while rows can be tapped.
            button.onClick.AddListener([this, name] { clicks.push_back(name); });
        }
    }
};

// In pixels from the bottom left. The list is anchored at the middle of the canvas, so this is its
// centre too.
const Vector2 kListCentre{270.0F, 480.0F};
}  // namespace

TEST(ScrollRect, StartsAtTheTopAndSetsNormalizedPositions) {
    EngineTestApp app;
    ListScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 1.0F, 1e-4F);
    scene.list->SetVerticalNormalizedPosition(0.0F);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 0.0F, 1e-4F);
    // At the bottom, the last row sits at the bottom of the list: 480 − 200 + 50 pixels.
    EXPECT_NEAR(GameObject::Find("level20")->GetComponent<RectTransform>()->ScreenCenter().y, 330.0F, 1e-2F);
    scene.list->SetVerticalNormalizedPosition(0.25F);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 0.25F, 1e-4F);
    // Values beyond the range are held to it: 7 gives the top.
    scene.list->SetVerticalNormalizedPosition(7.0F);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 1.0F, 1e-4F);
    // Content shorter than its list cannot scroll.
    scene.content->sizeDelta = {600.0F, 500.0F};
    // 500 units of content in a list of 800 leave no hidden length to divide by, and the position
    // must still read as a plain 0.
    scene.list->SetVerticalNormalizedPosition(0.0F);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 0.0F, 1e-4F);
}

TEST(ScrollRect, AFingerDragsTheContentAndItGlidesOnAfterRelease) {
    EngineTestApp app;
    ListScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Finger finger(app);
    // This is y 330, 350 pixels or 700 units below the list's top, which is the centre of the
    // fourth row. The drag therefore begins on a button.
    const Vector2 start = kListCentre + Vector2(0.0F, -150.0F);
    finger.Down(start);
    finger.Slide(start, start + Vector2(0.0F, 120.0F));
    // 120 pixels are 240 reference units of the 3200 hidden.
    const float dragged = 1.0F - scene.list->verticalNormalizedPosition();
    // That share is 0.075, measured while the finger is still down, so no glide is mixed in.
    EXPECT_NEAR(dragged, 240.0F / 3200.0F, 1e-3F);
    EXPECT_TRUE(scene.list->IsDragging());
    finger.Up(start + Vector2(0.0F, 120.0F));
    EXPECT_FALSE(scene.list->IsDragging());
    // Positive velocity carries the content on towards its end, the way the finger was going.
    EXPECT_GT(scene.list->velocity(), 0.0F);
    app.StepFrames(10);
    const float glided = 1.0F - scene.list->verticalNormalizedPosition();
    EXPECT_GT(glided, dragged);
    // Time scale 0 does not stop the list.
    Time::SetTimeScale(0.0F);
    app.StepFrames(10);
    // The glide has to run on unscaled time to get further here.
    EXPECT_GT(1.0F - scene.list->verticalNormalizedPosition(), glided);
    Time::SetTimeScale(1.0F);
    app.StepSeconds(5.0);
    // Exactly zero, not merely small: the glide must come to an end rather than fade for ever.
    EXPECT_EQ(scene.list->velocity(), 0.0F);
    // No row was clicked by the drag that began on one.
    EXPECT_TRUE(scene.clicks.empty());
}

TEST(ScrollRect, NeverScrollsPastItsEnds) {
    EngineTestApp app;
    ListScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Finger finger(app);
    finger.Down(kListCentre);
    // The list is already at its top, so pulling the content down has nowhere to go.
    finger.Slide(kListCentre, kListCentre + Vector2(0.0F, -150.0F));
    finger.Up(kListCentre + Vector2(0.0F, -150.0F));
    // A second lets any movement left after the release die down before the position is read.
    app.StepSeconds(1.0);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 1.0F, 1e-4F);
    // 0.02 of 3200 is 64 units, or 32 pixels, short of the end. The 180-pixel slide below would
    // overshoot it by far.
    scene.list->SetVerticalNormalizedPosition(0.02F);
    finger.Down(kListCentre);
    finger.Slide(kListCentre, kListCentre + Vector2(0.0F, 180.0F));
    finger.Up(kListCentre + Vector2(0.0F, 180.0F));
    app.StepSeconds(1.0);
    EXPECT_NEAR(scene.list->verticalNormalizedPosition(), 0.0F, 1e-4F);
}

TEST(ScrollRect, ATapOnARowClicksItAndRowsScrolledOutOfViewTakeNoTaps) {
    EngineTestApp app;
    ListScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Finger finger(app);
    // The first row's centre: the list's top (680) less 50 pixels.
    finger.Tap({270.0F, 630.0F});
    EXPECT_EQ(scene.clicks, std::vector<std::string>{"level1"});
    // Row 3 hangs below the list's bottom edge at 280; its part outside is masked.
    EXPECT_NEAR(GameObject::Find("level5")->GetComponent<RectTransform>()->ScreenCenter().y, 680.0F - 450.0F,
                1e-2F);
    // The fifth button reaches from y 185 to 275, so this point is inside its rectangle but under
    // the list's edge at 280. Only the masking keeps the tap from it.
    finger.Tap({270.0F, 240.0F});
    EXPECT_EQ(scene.clicks.size(), 1U);
    // A small wobble is still a tap.
    finger.Down({270.0F, 530.0F});
    finger.Move({273.0F, 535.0F});
    finger.Up({273.0F, 535.0F});
    EXPECT_EQ(scene.clicks.back(), "level2");
}

TEST(ScrollRect, AFlickThatMovesAndLiftsInOneFrameStillScrolls) {
    EngineTestApp app;
    ListScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Finger finger(app);
    finger.Down(kListCentre);
    // Sent straight to Input because Finger steps a frame after each event, and here the move and
    // the lift must reach the same frame. Input counts y from the top, so 960 - 600 is 600 from
    // the bottom, 120 pixels above the press.
    Input::PointerMove(0, {270.0F, 960.0F - 600.0F});
    Input::PointerUp(0, {270.0F, 960.0F - 600.0F});
    app.StepFrames(1);
    // The 120-pixel move, and the start of the glide that follows it.
    EXPECT_GT(1.0F - scene.list->verticalNormalizedPosition(), 240.0F / 3200.0F - 1e-4F);
    // Twice the drag's own 0.075: one frame of glide may add to the move but not double it.
    EXPECT_LT(1.0F - scene.list->verticalNormalizedPosition(), 0.15F);
    EXPECT_GT(scene.list->velocity(), 0.0F);
    EXPECT_TRUE(scene.clicks.empty());
}
