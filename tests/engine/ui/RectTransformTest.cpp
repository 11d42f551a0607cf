/*
 * Checks that rectangles below a changed object are never stale. The first test builds a canvas, a
 * panel and a fill stretched over it, reads the fill's rectangle once so that there is something
 * kept to go stale, changes the panel or the fill's parent, and reads again with no frame in
 * between. The second steps a frame after each resize and follows a badge held to the panel's
 * corner. Both use a canvas as large as its window, so one unit is one pixel.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

// Layout lookups are kept between frames: moving, resizing or re-parenting an object above
// must move the rectangles below within the same frame.
TEST(RectTransform, AMovedParentMovesItsChildrensRectanglesAtOnce) {
    struct Case {
        const char* what;
        std::function<void(RectTransform& panel, GameObject& canvas)> change;
        // The fill's rectangle after the change, as left, bottom, width and height in screen
        // pixels. Unchanged it would be 270 - 100 = 170, 480 - 100 = 380, 200, 200.
        Rect expected;
    };
    const Case cases[] = {
        {"panel moved",
         [](RectTransform& panel, GameObject&) {
             panel.SetAnchoredPosition({100, 50});
         },
         {100 + 270 - 100, 50 + 480 - 100, 200, 200}},
        {"panel's transform moved",
         [](RectTransform& panel, GameObject&) {
             panel.transform().SetLocalPosition({-60, 0, 0});
         },
         {-60 + 270 - 100, 480 - 100, 200, 200}},
        {"panel widened",
         [](RectTransform& panel, GameObject&) {
             panel.sizeDelta = {400, 200};
         },
         {270 - 200, 480 - 100, 400, 200}},
        {"panel scaled",
         [](RectTransform& panel, GameObject&) {
             // Scaling works around the panel's centre, so half of 200 leaves 100 pixels, 50 to
             // each side of 270 and 480.
             panel.transform().SetLocalScale({0.5F, 0.5F, 1});
         },
         {270 - 50, 480 - 50, 100, 100}},
        {"fill moved to a wider parent",
         [](RectTransform& panel, GameObject& canvas) {
             RectTransform& wide = MakeBox("wide", canvas, {0.5F, 0.5F}, {0, 0}, {500, 100});
             // The fill is the panel's only child. Being stretched, it must take its size from the
             // new parent, 500 by 100.
             panel.transform().GetChild(0).gameObject().SetParent(&wide.gameObject(), false);
         },
         {270 - 250, 480 - 50, 500, 100}},
    };
    for (const Case& c : cases) {
        // A new app for each case keeps one case's change out of the next.
        EngineTestApp app("TestEmpty", 1234, [] {
            LaunchOptions options;
            options.width = 540;
            options.height = 960;
            return options;
        }());
        GameObject& canvas = MakeCanvas();
        canvas.GetComponent<Canvas>()->referenceResolution = {540, 960};
        RectTransform& panel = MakeBox("panel", canvas, {0.5F, 0.5F}, {0, 0}, {200, 200});
        RectTransform& fill = MakeBox("fill", panel.gameObject(), {0.5F, 0.5F}, {0, 0}, {0, 0});
        fill.StretchToParent();
        app.StepFrames(1);
        const Rect before = fill.ScreenRect();
        EXPECT_NEAR(before.x, 170.0F, 0.01F);
        c.change(panel, canvas);
        // No frame is stepped since the change: a rectangle brought up to date only by the next
        // layout would fail here.
        const Rect after = fill.ScreenRect();
        EXPECT_NEAR(after.x, c.expected.x, 0.01F) << c.what;
        EXPECT_NEAR(after.y, c.expected.y, 0.01F) << c.what;
        EXPECT_NEAR(after.width, c.expected.width, 0.01F) << c.what;
        EXPECT_NEAR(after.height, c.expected.height, 0.01F) << c.what;
    }
}

// The layout keeps rectangles while it runs: a parent resized between frames must move the
// children anchored to its corner at the next frame's layout, every time.
TEST(RectTransform, ChildrenFollowTheirParentsCornerThroughEveryResize) {
    EngineTestApp app("TestEmpty", 1234, [] {
        LaunchOptions options;
        options.width = 540;
        options.height = 960;
        return options;
    }());
    GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->referenceResolution = {540, 960};
    RectTransform& panel = MakeBox("panel", canvas, {0.5F, 0.5F}, {0, 0}, {200, 200});
    // Anchored at the parent's top right with no offset, so its position is that corner itself.
    RectTransform& badge = MakeBox("badge", panel.gameObject(), {1, 1}, {0, 0}, {20, 20});
    // The first size is the one the panel was built with. The later ones grow, change width and
    // height in opposite directions, and shrink.
    for (const Vector2 size : {Vector2{200, 200}, Vector2{400, 300}, Vector2{500, 100}, Vector2{100, 100}}) {
        panel.sizeDelta = size;
        app.StepFrames(1);
        const Vector3 corner = badge.transform().position();
        // For a size of 400 by 300 the corner is at 270 + 200 = 470 and 480 + 150 = 630.
        EXPECT_NEAR(corner.x, 270 + size.x / 2, 0.01F) << size.x;
        EXPECT_NEAR(corner.y, 480 + size.y / 2, 0.01F) << size.y;
    }
}
