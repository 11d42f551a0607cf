/*
 * Checks how canvas units turn into screen pixels and back. Canvas picks one scale for the whole
 * screen, RectTransform places boxes by anchor, pivot and size in units, and ScreenRect and
 * ScreenCenter report the result in pixels with y growing upwards. On the 540 × 960 screen the
 * scale is 0.5, so the expected pixel values are half the unit values given to MakeBox.
 */
#include "engine/platform/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {
// Compares with a small tolerance, since the values have passed through float scaling.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
    EXPECT_NEAR(actual.width, expected.width, 1e-3F);
    EXPECT_NEAR(actual.height, expected.height, 1e-3F);
}
}  // namespace

TEST(Canvas, ScalesTheReferenceToFitTheScreen) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    // Tall phones are fitted by width, tablets by height.
    for (const Case& c : {Case{540, 960, 0.5F}, Case{1080, 1920, 1.0F}, Case{768, 1024, 1024.0F / 1920.0F},
                          Case{540, 1260, 0.5F}, Case{1440, 2560, 1440.0F / 1080.0F}}) {
        EngineTestApp app(EngineTestApp::kEmptyScene, 1, ScreenOfSize(c.width, c.height));
        Canvas* canvas = nullptr;
        LoadBuiltScene([&canvas] { canvas = MakeCanvas().GetComponent<Canvas>(); });
        // The scale is the smaller of width / 1080 and height / 1920. For 768 × 1024 these are
        // 0.711 and 0.533, so height decides; for 540 × 1260 they are 0.5 and 0.656, so width
        // does.
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5F) << c.width << "x" << c.height;
        const float width = static_cast<float>(c.width) / c.scale;
        const float height = static_cast<float>(c.height) / c.scale;
        // The canvas rectangle is in units with its origin in the middle: 540 × 1260 at 0.5 gives
        // 1080 by 2520, starting at (-540, -1260).
        ExpectRect(canvas->rect(), {-width * 0.5F, -height * 0.5F, width, height});
    }
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangleInScreenPixels) {
    EngineTestApp app;  // 540 × 960: half the reference.
    RectTransform* corner = nullptr;
    RectTransform* stretched = nullptr;
    RectTransform* child = nullptr;
    LoadBuiltScene([&] {
        GameObject& canvas = MakeCanvas();
        corner = &MakeBox("corner", canvas, {0.0F, 1.0F}, {100.0F, -50.0F}, {200.0F, 100.0F});
        corner->pivot = {0.0F, 1.0F};
        // The position is set again because the pivot has changed: it now places the upper left
        // corner.
        corner->SetAnchoredPosition({100.0F, -50.0F});
        stretched = &MakeBox("stretched", canvas, {}, {}, {});
        stretched->anchorMin = {0.25F, 0.0F};
        stretched->anchorMax = {0.75F, 0.5F};
        // With anchors apart, sizeDelta is added to the span between them: 540 - 40 = 500 units,
        // or 250 pixels, from x 145 to 395. The height is half the canvas, 480 pixels.
        stretched->sizeDelta = {-40.0F, 0.0F};
        child = &MakeBox("child", stretched->gameObject(), {1.0F, 0.0F}, {-30.0F, 30.0F}, {60.0F, 60.0F});
    });
    app.StepFrames(1);
    ExpectRect(corner->ScreenRect(), {50.0F, 960.0F - 25.0F - 50.0F, 100.0F, 50.0F});
    ExpectRect(stretched->ScreenRect(), {135.0F + 10.0F, 0.0F, 270.0F - 20.0F, 480.0F});
    // The anchor is the parent's lower right corner (395, 0). The centre lies 15 pixels left of it
    // and 15 above, and the box is 30 pixels wide.
    ExpectRect(child->ScreenRect(), {395.0F - 30.0F, 0.0F, 30.0F, 30.0F});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-30.0F, 30.0F));
    const auto corners = corner->GetWorldCorners();
    // Index 1 is the upper left corner and index 3 the lower right one.
    EXPECT_NEAR(corners[1].x, 50.0F, 1e-3F);
    EXPECT_NEAR(corners[1].y, 935.0F, 1e-3F);
    EXPECT_NEAR(corners[3].x, 150.0F, 1e-3F);
    EXPECT_NEAR(corners[3].y, 885.0F, 1e-3F);
}

TEST(RectTransform, KeepsItsAnchoredPlaceWhenTheScreenChangesAndFollowsTransformMoves) {
    EngineTestApp app;
    RectTransform* box = nullptr;
    LoadBuiltScene([&] {
        box = &MakeBox("box", MakeCanvas(), {1.0F, 1.0F}, {-100.0F, -100.0F}, {100.0F, 100.0F});
    });
    app.StepFrames(1);
    EXPECT_EQ(box->ScreenCenter(), Vector2(540.0F - 50.0F, 960.0F - 50.0F));
    Screen::SetSize(768, 1024);
    app.StepFrames(1);
    const float scale = 1024.0F / 1920.0F;
    // The offset stays 100 units from the corner but is now 53.3 pixels, as the scale has risen
    // from 0.5 to 0.533.
    EXPECT_NEAR(box->ScreenCenter().x, 768.0F - 100.0F * scale, 1e-2F);
    EXPECT_NEAR(box->ScreenCenter().y, 1024.0F - 100.0F * scale, 1e-2F);
    EXPECT_EQ(box->anchoredPosition(), Vector2(-100.0F, -100.0F));
    // A move of the Transform (as a tween makes) is a move of the anchored position.
    box->transform().SetPosition({100.0F, 200.0F, 0.0F});
    // Read before the next frame and compared after it: the layout must keep the moved place, not
    // put the box back.
    const Vector2 moved = box->anchoredPosition();
    app.StepFrames(1);
    EXPECT_NEAR(box->ScreenCenter().x, 100.0F, 1e-2F);
    EXPECT_NEAR(box->ScreenCenter().y, 200.0F, 1e-2F);
    EXPECT_EQ(box->anchoredPosition(), moved);
}

TEST(RectTransform, InstantiatePlacesThePivotAtTheWorldPositionAndATemplateBuiltInPlaceKeepsItsLayout) {
    EngineTestApp app;
    GameObject* canvas = nullptr;
    LoadBuiltScene([&canvas] { canvas = &MakeCanvas(); });
    const Template panelTemplate = [](GameObject* parent) -> GameObject& {
        RectTransform& panel = MakeBox("panel", *parent, {0.5F, 0.5F}, {0.0F, 200.0F}, {400.0F, 400.0F});
        return panel.gameObject();
    };
    RectTransform* built = panelTemplate(canvas).GetComponent<RectTransform>();
    EXPECT_EQ(built->anchoredPosition(), Vector2(0.0F, 200.0F));
    ExpectRect(built->ScreenRect(), {170.0F, 480.0F, 200.0F, 200.0F});
    // World positions of interface objects are screen pixels.
    RectTransform* placed = GameObject::Instantiate(panelTemplate, {100.0F, 300.0F, 0.0F}, {}, canvas)
                                .GetComponent<RectTransform>();
    ExpectRect(placed->ScreenRect(), {0.0F, 200.0F, 200.0F, 200.0F});
    // The pivot at (100, 300) is 170 pixels left of the screen's centre and 180 below it; divided
    // by the scale of 0.5 that is (-340, -360) units.
    EXPECT_EQ(placed->anchoredPosition(), Vector2(-340.0F, -360.0F));
}
