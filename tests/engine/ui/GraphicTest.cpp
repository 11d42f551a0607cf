/*
 * Renders images and texts and reads pixels back to check what is really drawn. Each test builds a
 * scene, sets the fields of the graphic, and then takes a Screenshot, which has to come after the
 * last change. Colours are compared with some tolerance through Close and CountNear. Black as the
 * backdrop makes hidden parts and blending easy to tell.
 */
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOrange{255, 140, 0};

// An orange image of 400 × 400 pixels centred on the 540 × 960 screen, over black.
Image& MakeSquare() {
    // The image belongs to the loaded scene, so an EngineTestApp must exist before the call and
    // outlive the use of the returned reference.
    Image* image = nullptr;
    LoadBuiltScene([&image] {
        image = MakeBox("square", MakeCanvas(), {0.5F, 0.5F}, {}, {800.0F, 800.0F})
                    .gameObject()
                    .GetComponent<Image>();
        image->color = Color::FromBytes(kOrange.r, kOrange.g, kOrange.b);
    });
    return *image;
}

// Where the square shows: by fractions of its width and height from its lower-left corner.
Rgb SquareAt(const Screenshot& shot, float u, float v) {
    // The 400-pixel square starts at (270 - 200, 480 - 200) = (70, 280); u 0.25 and v 0.5 give the
    // pixel (170, 480).
    return shot.At(70.0F + 400.0F * u, 280.0F + 400.0F * v);
}
}  // namespace

TEST(Image, FillAmountShowsThePartFromTheFillOrigin) {
    struct Case {
        const char* name;
        eFillMethod method;
        int origin;
        float amount;
        Vector2 shown;
        Vector2 hidden;
    };
    // Sample points keep away from the fill's edge. Filling 0.33 from the right starts at u 0.67,
    // so 0.8 is orange and 0.6 black. The three-quarter turn from origin 0 leaves the lower right
    // quarter empty, where (0.9, 0.1) lies.
    const Case cases[] = {
        {"left half", eFillMethod::HORIZONTAL, 0, 0.5F, {0.25F, 0.5F}, {0.75F, 0.5F}},
        {"right third", eFillMethod::HORIZONTAL, 1, 0.33F, {0.8F, 0.5F}, {0.6F, 0.5F}},
        {"bottom quarter", eFillMethod::VERTICAL, 0, 0.25F, {0.5F, 0.1F}, {0.5F, 0.4F}},
        {"top half", eFillMethod::VERTICAL, 1, 0.5F, {0.5F, 0.9F}, {0.5F, 0.4F}},
        // A clock hand from the top, clockwise, a quarter turn: the upper right quarter.
        {"radial quarter", eFillMethod::RADIAL_360, 2, 0.25F, {0.75F, 0.75F}, {0.25F, 0.75F}},
        {"radial three quarters", eFillMethod::RADIAL_360, 0, 0.75F, {0.9F, 0.6F}, {0.9F, 0.1F}},
    };
    for (const Case& c : cases) {
        EngineTestApp app;
        Image& square = MakeSquare();
        square.type = eImageType::FILLED;
        square.fillMethod = c.method;
        square.fillOrigin = c.origin;
        square.fillAmount = c.amount;
        const Screenshot shot(app.DataFolder());
        EXPECT_PRED2(Close, SquareAt(shot, c.shown.x, c.shown.y), kOrange) << c.name;
        EXPECT_PRED2(Close, SquareAt(shot, c.hidden.x, c.hidden.y), kBlack) << c.name;
    }
}

TEST(Image, CanvasGroupAlphaMultipliesTheColour) {
    EngineTestApp app;
    Image& square = MakeSquare();
    square.color.a = 0.5F;
    square.gameObject().parent()->AddComponent<CanvasGroup>().alpha = 0.5F;
    // Both alphas multiply to 0.25, and over black a quarter of (255, 140, 0) remains: 63.75
    // rounds to 64, and 140 becomes 35.
    EXPECT_PRED2(Close, SquareAt(Screenshot(app.DataFolder()), 0.5F, 0.5F), (Rgb{64, 35, 0}));
}

TEST(Image, APictureKeepsItsProportionsWhenAsked) {
    EngineTestApp app;
    Image& square = MakeSquare();
    // White lets the picture's own colours through; the orange set by MakeSquare would tint them.
    square.color = Color::White();
    square.sprite = "Players/PigIdle";
    square.gameObject().GetComponent<RectTransform>()->sizeDelta = {800.0F, 400.0F};
    square.preserveAspect = true;
    const Screenshot shot(app.DataFolder());
    // 400 × 200 pixels wide; the pig is 200 × 200 in the middle: its forehead shows, the sides do not.
    EXPECT_PRED2(Close, shot.At(270.0F, 480.0F + 50.0F), (Rgb{255, 182, 201}));
    // x 120 is inside the box, which starts at 70, but left of the pig, which starts at 170.
    EXPECT_PRED2(Close, shot.At(270.0F - 150.0F, 480.0F), kBlack);
}

TEST(Text, DrawsItsTextInsideItsRectangleByAlignment) {
    struct Case {
        eTextAnchor alignment;
        bool inLeftHalf;
        bool inTopHalf;
    };
    for (const Case& c :
         {Case{eTextAnchor::UPPER_LEFT, true, true}, Case{eTextAnchor::LOWER_RIGHT, false, false},
          Case{eTextAnchor::MIDDLE_LEFT, true, true}}) {
        EngineTestApp app;
        LoadBuiltScene([&c] {
            RectTransform& frame = MakeBox("label", MakeCanvas(), {0.5F, 0.5F}, {}, {800.0F, 800.0F});
            // The box's own Image is switched off so that the green pixels counted below stand on
            // the bare backdrop.
            frame.gameObject().GetComponent<Image>()->SetEnabled(false);
            Text& text = frame.gameObject().AddComponent<Text>();
            text.text = "Hi";
            text.fontSize = 100;
            text.color = {0.0F, 1.0F, 0.0F, 1.0F};
            text.alignment = c.alignment;
        });
        const Screenshot shot(app.DataFolder());
        // The four counts split the 400-pixel rectangle at its middle, x 270 and y 480. The same
        // glyph pixels are counted once by side and once by height.
        const int left = shot.CountNear(70.0F, 280.0F, 270.0F, 680.0F, {0, 255, 0});
        const int right = shot.CountNear(270.0F, 280.0F, 470.0F, 680.0F, {0, 255, 0});
        const int top = shot.CountNear(70.0F, 480.0F, 470.0F, 680.0F, {0, 255, 0});
        const int bottom = shot.CountNear(70.0F, 280.0F, 470.0F, 480.0F, {0, 255, 0});
        // Without this check a text that was not drawn at all would pass the LOWER_RIGHT row,
        // since 0 > 0 is false for both halves.
        EXPECT_GT(left + right, 300);
        EXPECT_EQ(left > right, c.inLeftHalf);
        // MIDDLE_LEFT expects the top half too: a vertically centred "Hi" has more of its pixels
        // above the middle than below.
        EXPECT_EQ(top > bottom, c.inTopHalf);
        // The rectangle begins at y 280, so nothing may show in the strip beneath it.
        EXPECT_EQ(shot.CountNear(0.0F, 0.0F, 540.0F, 270.0F, {0, 255, 0}), 0);
    }
}

TEST(Text, LongTextsWrapAtTheRectangleWidth) {
    EngineTestApp app;
    LoadBuiltScene([] {
        RectTransform& frame = MakeBox("label", MakeCanvas(), {0.5F, 0.5F}, {}, {400.0F, 800.0F});
        frame.gameObject().GetComponent<Image>()->SetEnabled(false);
        Text& text = frame.gameObject().AddComponent<Text>();
        text.text = "one two three four five six seven";
        text.fontSize = 60;
        text.color = {0.0F, 1.0F, 0.0F, 1.0F};
    });
    const Screenshot shot(app.DataFolder());
    // 200 pixels wide from x = 170; nothing spills beyond, several lines fill it.
    EXPECT_EQ(shot.CountNear(0.0F, 0.0F, 168.0F, 960.0F, {0, 255, 0}), 0);
    // The right edge is at x 370; both side checks leave two pixels of slack.
    EXPECT_EQ(shot.CountNear(372.0F, 0.0F, 540.0F, 960.0F, {0, 255, 0}), 0);
    int rowsWithText = 0;
    // Counts the one-pixel rows of the rectangle that hold any green. More than 40 such rows
    // cannot come from a single line, so the text must have wrapped.
    for (float y = 280.0F; y < 680.0F; y += 1.0F)
        rowsWithText += shot.CountNear(170.0F, y, 370.0F, y + 1.0F, {0, 255, 0}) > 0 ? 1 : 0;
    // One line of 30-pixel type covers at most 30 rows.
    EXPECT_GT(rowsWithText, 40);
}
