/*
 * Tests sprite drawing and the library that turns pictures into textures of the needed pixel size.
 * Most tests build a small scene in a lambda, step the app so that it is updated and drawn, then
 * project world points through the camera and compare the screenshot's pixels there. The library
 * tests ask for textures directly or count rasterisations, and where they call EndFrame themselves
 * they play the part of the frame loop. Unless a test asks for another window, the screen is 540
 * by 960 pixels.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr Rgb kSky{142, 214, 240};
// The pig's skin colour in its picture.
constexpr Rgb kPigSkin{255, 182, 201};

// The default view is ten units high, which on 960 pixels gives 96 pixels a unit and a width of
// 5.625 units. Many expected numbers below rest on this. The tag is what lets Camera::Main find
// it.
Camera& MakeCamera(float halfHeight = 5.0F) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0F, 0.0F, -10.0F});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = Color::FromBytes(kSky.r, kSky.g, kSky.b);
    return camera;
}

// Makes the sprite square, so a size of 2 covers one unit each way from its position. The
// reference stays usable after the scene is built, and tests keep its address to change the sprite
// between frames.
SpriteRenderer& MakeSprite(const std::string& name, const char* picture, Vector2 position,
                           float size = 2.0F) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = picture;
    sprite.size = {size, size};
    return sprite;
}

// Works out the colour a tinted pixel should have. The tint's channels run from 0 to 1, and the
// product is rounded: 182 under a tint of 170/255 gives 121.
Rgb Scaled(Rgb color, Color tint) {
    const auto channel = [](int value, float factor) {
        return static_cast<int>(std::lround(static_cast<float>(value) * factor));
    };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b)};
}

// Logs the visibility hooks of its object.
class VisibilityLog final : public Behaviour {
public:
    // Kept in order of arrival, so a test can tell a missing change from one reported twice.
    std::vector<std::string> entries;
    void OnBecameVisible() override { entries.push_back("visible"); }
    void OnBecameInvisible() override { entries.push_back("invisible"); }
};
}  // namespace

TEST(SpriteRenderer, DrawsThePictureTintedAtItsPlace) {
    EngineTestApp app;
    SpriteRenderer* plain = nullptr;
    SpriteRenderer* tinted = nullptr;
    const Color tint = Color::FromBytes(120, 170, 255);
    // The lambda only fills in pointers declared outside it, because the test needs the sprites
    // again after the scene is loaded.
    LoadBuiltScene([&] {
        MakeCamera();
        plain = &MakeSprite("plain", "Players/PigIdle", {-1.5F, 0.0F});
        tinted = &MakeSprite("tinted", "Players/PigIdle", {1.5F, 0.0F});
        tinted->color = tint;
    });
    app.StepFrames(1);
    const Camera& camera = *Camera::Main();
    const Screenshot shot(app.DataFolder());
    // The forehead lies a quarter of the picture above its centre.
    const Vector3 plainForehead = camera.WorldToScreenPoint({-1.5F, 0.5F, 0.0F});
    const Vector3 tintedForehead = camera.WorldToScreenPoint({1.5F, 0.5F, 0.0F});
    EXPECT_PRED2(Close, shot.At(plainForehead.x, plainForehead.y), kPigSkin)
        << shot.At(plainForehead.x, plainForehead.y);
    EXPECT_PRED2(Close, shot.At(tintedForehead.x, tintedForehead.y), Scaled(kPigSkin, tint));
    // The window's corner is far from both pigs, so it must show the bare camera background.
    EXPECT_PRED2(Close, shot.At(5.0F, 5.0F), kSky);
    EXPECT_TRUE(plain->isVisible());
    const Bounds bounds = plain->WorldBounds();
    // A width of 2 around x = -1.5 reaches from -2.5 to -0.5, and a height of 2 around zero
    // reaches up to 1.
    EXPECT_NEAR(bounds.min.x, -2.5F, 1e-4F);
    EXPECT_NEAR(bounds.max.y, 1.0F, 1e-4F);
}

TEST(SpriteRenderer, FlipXMirrorsThePicture) {
    EngineTestApp app;
    SpriteRenderer* mirrored = nullptr;
    LoadBuiltScene([&] {
        MakeCamera();
        MakeSprite("plain", "Players/PigSide1", {-1.5F, 0.0F});
        mirrored = &MakeSprite("mirrored", "Players/PigSide1", {1.5F, 0.0F});
        mirrored->flipX = true;
    });
    app.StepFrames(1);
    const Camera& camera = *Camera::Main();
    const Screenshot shot(app.DataFolder());
    int differingHalves = 0;
    for (float dx = 0.1F; dx < 1.0F; dx += 0.1F) {
        for (float y = -0.8F; y < 0.8F; y += 0.2F) {
            // A point left of the plain pig's centre should appear equally far right of the
            // mirrored one's: for dx = 0.4 that is x = -1.9 against x = 1.9. The point to the
            // right in the plain pig serves only the symmetry check.
            const Vector3 left = camera.WorldToScreenPoint({-1.5F - dx, y, 0.0F});
            const Vector3 right = camera.WorldToScreenPoint({-1.5F + dx, y, 0.0F});
            const Vector3 mirroredLeft = camera.WorldToScreenPoint({1.5F + dx, y, 0.0F});
            // Pixel edges of the two copies may fall a pixel or two apart.
            const Rgb wanted = shot.At(left.x, left.y);
            bool matched = false;
            // Tries the 25 pixels up to two away in each direction, and one close match is enough.
            for (float nudgeX = -2.0F; nudgeX <= 2.0F; nudgeX += 1.0F) {
                for (float nudgeY = -2.0F; nudgeY <= 2.0F; nudgeY += 1.0F) {
                    matched = matched ||
                              Near(shot.At(mirroredLeft.x + nudgeX, mirroredLeft.y + nudgeY), wanted, 40);
                }
            }
            EXPECT_TRUE(matched) << wanted << " at " << dx << ", " << y;
            // Counts the points where the plain pig's own left and right differ. If there were
            // few, a flip that did nothing would pass the comparison too.
            differingHalves += Near(shot.At(left.x, left.y), shot.At(right.x, right.y), 40) ? 0 : 1;
        }
    }
    // The side view is far from symmetric, so the comparison above means something.
    EXPECT_GT(differingHalves, 10);
}

TEST(SpriteRenderer, AFillBelowOneShowsASweepFromTheTopClockwise) {
    struct Case {
        float amount;
        Vector2 shown;
        Vector2 hidden;
    };
    // Points a unit from the centre of a 4-unit square, in the world.
    const Case cases[] = {
        {0.25F, {0.7F, 0.7F}, {-0.7F, 0.7F}},
        {0.5F, {0.7F, -0.7F}, {-0.7F, -0.7F}},
        {0.8F, {-0.9F, -0.3F}, {-0.5F, 0.9F}},
    };
    for (const Case& c : cases) {
        // A new app for each case keeps scenes and textures of one from reaching the next.
        EngineTestApp app;
        LoadBuiltScene([&c] {
            MakeCamera();
            SpriteRenderer& ring = MakeSprite("ring", "Players/PigIdle", {0.0F, 0.0F}, 4.0F);
            ring.sprite = "Minigames/ProgressBarFill";
            // Black multiplies the picture's own colours away while its alpha stays, so a shown
            // point is plainly black whatever the picture's colours are.
            ring.color = {0.0F, 0.0F, 0.0F, 1.0F};
            ring.fillAmount = c.amount;
        });
        app.StepFrames(1);
        const Camera& camera = *Camera::Main();
        const Screenshot shot(app.DataFolder());
        const Vector3 shown = camera.WorldToScreenPoint({c.shown.x, c.shown.y, 0.0F});
        const Vector3 hidden = camera.WorldToScreenPoint({c.hidden.x, c.hidden.y, 0.0F});
        EXPECT_PRED2(Close, shot.At(shown.x, shown.y), (Rgb{0, 0, 0})) << c.amount;
        EXPECT_PRED2(Close, shot.At(hidden.x, hidden.y), kSky) << c.amount;
    }
}

TEST(SpriteRenderer, LayersThenOrderDecideWhatIsOnTop) {
    struct Case {
        eSortingLayer redLayer;
        int redOrder;
        eSortingLayer blueLayer;
        int blueOrder;
        bool redOnTop;
    };
    // In the first three cases the layers differ and decide alone, even against an order of 5 or
    // 9. In the last two the layers are equal and the higher order wins. Red is always made first,
    // yet it must come out on top in three of the cases, so creation order can't be what decides.
    const Case cases[] = {
        {eSortingLayer::FRONT, 0, eSortingLayer::BEHIND, 5, true},
        {eSortingLayer::BACKGROUND, 9, eSortingLayer::DEFAULT, 0, false},
        {eSortingLayer::FOREGROUND, 0, eSortingLayer::FRONT, 0, true},
        {eSortingLayer::DEFAULT, 2, eSortingLayer::DEFAULT, 1, true},
        {eSortingLayer::DEFAULT, -1, eSortingLayer::DEFAULT, 0, false},
    };
    for (const Case& c : cases) {
        EngineTestApp app;
        LoadBuiltScene([&c] {
            MakeCamera();
            SpriteRenderer& red = MakeSprite("red", "Players/PigIdle", {0.0F, 0.0F});
            red.color = {1.0F, 0.0F, 0.0F, 1.0F};
            red.sortingLayer = c.redLayer;
            red.sortingOrder = c.redOrder;
            SpriteRenderer& blue = MakeSprite("blue", "Players/PigIdle", {0.0F, 0.0F});
            blue.color = {0.0F, 0.0F, 1.0F, 1.0F};
            blue.sortingLayer = c.blueLayer;
            blue.sortingOrder = c.blueOrder;
        });
        app.StepFrames(1);
        const Vector3 forehead = Camera::Main()->WorldToScreenPoint({0.0F, 0.5F, 0.0F});
        const Rgb seen = Screenshot(app.DataFolder()).At(forehead.x, forehead.y);
        // Both sprites cover the same place, and the tints leave one only its red channel and the
        // other only its blue. Comparing the two channels is therefore enough to tell which is on
        // top.
        EXPECT_EQ(seen.r > seen.b, c.redOnTop) << seen;
    }
}

TEST(SpriteRenderer, CamerasDrawByDepthInTheirViewports) {
    EngineTestApp app(EngineTestApp::kEmptyScene, 1, ScreenOfSize(400, 800));
    LoadBuiltScene([] {
        Camera& full = MakeCamera();
        full.depth = 0.0F;
        GameObject& insetObject = GameObject::Create("Inset");
        // This camera stands far from the pig, so its part of the screen holds nothing but its own
        // background.
        insetObject.transform().SetPosition({100.0F, 100.0F, -10.0F});
        auto& inset = insetObject.AddComponent<Camera>();
        // The rectangle is in fractions of the window: half of 400 by a quarter of 800 is a 200 by
        // 200 pixel square in the lower left corner.
        inset.rect = {0.0F, 0.0F, 0.5F, 0.25F};
        // The greater depth draws later; drawn earlier, the inset would be covered by the
        // full-screen camera's background.
        inset.depth = 1.0F;
        inset.backgroundColor = Color::FromBytes(20, 20, 20);
        MakeSprite("pig", "Players/PigIdle", {0.0F, 0.0F}, 4.0F);
    });
    app.StepFrames(1);
    const Screenshot shot(app.DataFolder());
    // The first point is the middle of the inset. The second has the same height but lies to the
    // right of it, where the full camera must still show its sky.
    EXPECT_PRED2(Close, shot.At(100.0F, 100.0F), (Rgb{20, 20, 20}));
    EXPECT_PRED2(Close, shot.At(300.0F, 100.0F), kSky);
    const Vector3 forehead = Camera::Main()->WorldToScreenPoint({0.0F, 1.0F, 0.0F});
    EXPECT_PRED2(Close, shot.At(forehead.x, forehead.y), kPigSkin);
}

TEST(SpriteRenderer, VisibilityChangesReachTheObjectsBehaviours) {
    EngineTestApp app;
    SpriteRenderer* sprite = nullptr;
    VisibilityLog* log = nullptr;
    LoadBuiltScene([&] {
        MakeCamera();
        sprite = &MakeSprite("pig", "Players/PigIdle", {0.0F, 0.0F}, 1.0F);
        log = &sprite->gameObject().AddComponent<VisibilityLog>();
    });
    app.StepFrames(2);
    // Two frames have passed but there is one entry, because the hook reports a change and not a
    // state.
    EXPECT_EQ(log->entries, std::vector<std::string>{"visible"});
    // Half a unit over the edge of the view (5 × 9/16 wide) is still seen.
    sprite->transform().SetPosition({3.2F, 0.0F});
    app.StepFrames(1);
    EXPECT_EQ(log->entries.size(), 1U);
    // The view ends at x = 2.8125. At 3.2 the one-unit sprite's left edge was at 2.7 and still
    // inside; at 3.4 it is at 2.9 and outside.
    sprite->transform().SetPosition({3.4F, 0.0F});
    app.StepFrames(1);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"visible", "invisible"}));
    EXPECT_FALSE(sprite->isVisible());
    // The view's lower edge is at -5 and the sprite's top now at -4.9, so a strip of 0.1 is enough
    // to make it visible again.
    sprite->transform().SetPosition({0.0F, -5.4F});
    app.StepFrames(1);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST(SpriteRenderer, VisibilityIsDecidedAfterLateUpdate) {
    // A behaviour that moves the sprite out of view in LateUpdate hears of it in the same frame.
    class LeaveInLateUpdate final : public Behaviour {
    public:
        std::vector<std::string> entries;
        void LateUpdate() override {
            entries.push_back("late");
            transform().SetPosition({50.0F, 0.0F});
        }
        void OnBecameInvisible() override { entries.push_back("invisible"); }
        void OnBecameVisible() override { entries.push_back("visible"); }
    };
    EngineTestApp app;
    LeaveInLateUpdate* probe = nullptr;
    LoadBuiltScene([&] {
        MakeCamera();
        SpriteRenderer& sprite = MakeSprite("pig", "Players/PigIdle", {50.0F, 0.0F});
        probe = &sprite.gameObject().AddComponent<LeaveInLateUpdate>();
    });
    app.StepFrames(1);
    // A sprite that starts out of view was never visible, so there is no change to report and the
    // LateUpdate entry stands alone.
    EXPECT_EQ(probe->entries, std::vector<std::string>{"late"});
}

TEST(SpriteLibrary, APictureGetsItsOwnSizeOnceThatSizeHoldsStill) {
    EngineTestApp app;
    const Screenshot first(app.DataFolder());  // a frame drawn, so that textures can be made
    // Asking for a texture is also what tells the library which size is wanted in this frame, so
    // each call counts as a use and not just as a look.
    auto widthAt = [](float pixels) { return SpriteLibrary::Texture("Players/PigIdle", pixels)->width; };
    EXPECT_EQ(widthAt(100.0F), 100) << "a first size is rasterised at once";
    // Ends the frame by hand. The library judges whether a size holds still from one frame to the
    // next, so the loops below do this after every request.
    SpriteLibrary::EndFrame();
    int width = 0;
    // Asks for 104, 105 and 106 in turn. The size differs in each frame, so none of them earns a
    // texture and the one of 100 is stretched a little.
    for (int frame = 0; frame < 3; ++frame, SpriteLibrary::EndFrame())
        width = widthAt(104.0F + static_cast<float>(frame));
    EXPECT_EQ(width, 100) << "a size on the move is drawn from a near one";
    // Twelve frames at the same size are enough for it to count as settled; only the width from
    // the last of them is checked.
    for (int frame = 0; frame < 12; ++frame, SpriteLibrary::EndFrame()) width = widthAt(107.0F);
    // The rasteriser rounds its scaled size up, so a pixel more is its own size too.
    EXPECT_NEAR(width, 107, 1) << "a size held still gets its own";
    // The widths held are 100 and about 107, and stretching either to 300 would be far too coarse,
    // so this size is made without waiting.
    const int large = widthAt(300.0F);
    EXPECT_NEAR(large, 300, 1) << "nothing near enough";
    // Of the sizes held, only the one of about 300 is at least 160 wide, and shrinking it is
    // preferred to making a new one.
    EXPECT_EQ(widthAt(160.0F), large) << "drawn smaller, for a moment";
    // Widths of 100, about 107 and about 300 would all do for 90, and the smallest of them is
    // taken.
    EXPECT_EQ(widthAt(90.0F), 100) << "the smallest that will do";
}

TEST(SpriteLibrary, InTheBackgroundTheNearestSizeStandsInUntilItsOwnIsMade) {
    EngineTestApp app;
    const Screenshot first(app.DataFolder());  // a frame drawn, so that textures can be made
    SpriteLibrary::SetRasteriseInBackground(true);
    auto widthAt = [](float pixels) { return SpriteLibrary::Texture("Players/PigIdle", pixels)->width; };
    EXPECT_EQ(widthAt(100.0F), 100) << "a first size is rasterised at once: nothing could stand in";
    struct Step {
        float wanted;
        // The width expected on the first request, before the background work has delivered the
        // wanted size.
        int standIn;
    };
    // Larger, then far smaller: the smallest larger size stands in, else the largest.
    for (const Step step : {Step{300.0F, 100}, Step{20.0F, 100}}) {
        SpriteLibrary::EndFrame();
        EXPECT_EQ(widthAt(step.wanted), step.standIn) << step.wanted;
        // Waits for the background work to end, so that the result doesn't depend on how fast it
        // runs.
        SpriteLibrary::FinishBackgroundWork();
        SpriteLibrary::EndFrame();
        // The frame that ended in between lets the finished texture be taken up; the same request
        // now gets its own size.
        EXPECT_NEAR(widthAt(step.wanted), step.wanted, 1.0F) << "made in the background";
    }
}

// A panel shown later (the end of a game) must not hold up the frame that shows it.
TEST(SpriteLibrary, InTheBackgroundAScenesHiddenPicturesArePreparedAfterItsFirstFrame) {
    EngineTestApp app;
    const Screenshot first(app.DataFolder());
    SpriteLibrary::SetRasteriseInBackground(true);
    std::vector<GameObject*> hidden;
    LoadBuiltScene([&] {
        MakeCamera();
        // The sprite is 2 units, or 192 pixels, wide and the panel has a size of its own, so the
        // one picture has to be prepared at two sizes.
        hidden.push_back(&MakeSprite("pig", "Players/PigIdle", {-2.0F, 0.0F}).gameObject());
        GameObject& canvas = MakeCanvas();
        RectTransform& panel = MakeBox("panel", canvas, {0.5F, 0.5F}, {100.0F, 0.0F}, {160.0F, 160.0F});
        panel.gameObject().GetComponent<Image>()->sprite = "Players/PigIdle";
        hidden.push_back(&panel.gameObject());
        // Hidden while the scene is still being built, so neither object is drawn in the first
        // frame and their sizes can't come from drawing.
        for (GameObject* object : hidden) object->SetActive(false);
    });
    app.StepFrames(1);
    const Screenshot loaded(app.DataFolder());  // the scene's first frame, after which it prepares
    SpriteLibrary::FinishBackgroundWork();
    // The counter is read after the preparation and compared after the objects are shown, so what
    // it gains is work that held up the drawing.
    const long before = SpriteLibrary::RasterisedWhileDrawing();
    for (GameObject* object : hidden) object->SetActive(true);
    app.StepFrames(1);
    const Screenshot shown(app.DataFolder());
    EXPECT_EQ(SpriteLibrary::RasterisedWhileDrawing(), before) << "both sizes were ready";
    // The sprite's centre is at pixel 78 and its right edge at 174, so it lies in the left half of
    // the window. The panel is placed right of the middle, and each half therefore vouches for one
    // object.
    EXPECT_GT(shown.CountNear(0.0F, 0.0F, 270.0F, 960.0F, kPigSkin), 200) << "the sprite shows";
    EXPECT_GT(shown.CountNear(270.0F, 0.0F, 540.0F, 960.0F, kPigSkin), 200) << "the panel shows";
}

// A picture scaled to nothing until it pops in (a result banner, a speech bubble) is made at
// the size it pops in to, and its growing and overshoot are drawn from that one size: a size
// made for each step of the tween would stay two seconds.
TEST(SpriteLibrary, InTheBackgroundAPopInIsPreparedAtItsShownSizeAndGrowsWithoutNewSizes) {
    EngineTestApp app;
    const Screenshot first(app.DataFolder());
    SpriteLibrary::SetRasteriseInBackground(true);
    GameObject* popIn = nullptr;
    LoadBuiltScene([&] {
        MakeCamera();
        popIn = &GameObject::Create("popIn");
        // The scale is zero on the parent and not on the pig, so the library has to look past the
        // object's own scale to find the size it will be shown at.
        popIn->transform().SetLocalScale({0.0F, 0.0F, 1.0F});
        MakeSprite("pig", "Players/PigIdle", {0.0F, 0.0F}).gameObject().SetParent(popIn);
    });
    app.StepFrames(1);
    const Screenshot loaded(app.DataFolder());
    SpriteLibrary::FinishBackgroundWork();
    // Two units of a camera ten units high on 960 pixels.
    const int shownSize = 192;
    // At this point the object still has scale zero, yet the one size held is that of scale one.
    EXPECT_EQ(SpriteLibrary::SizesHeld("Players/PigIdle"), std::vector<int>{shownSize});
    // Makes each step below draw, although the test takes no screenshot in between.
    RenderSystem::Instance().SetDrawEveryFrame(true);
    const long before = SpriteLibrary::RasterisedWhileDrawing();
    const auto playScales = [&](const std::vector<float>& scales, int framesEach) {
        for (const float scale : scales) {
            popIn->transform().SetLocalScale({scale, scale, 1.0F});
            for (int frame = 0; frame < framesEach; ++frame) {
                app.StepFrames(1);
                // Waiting after each frame brings out a size that a step may have ordered in the
                // background; without it, such a size could arrive after the check.
                SpriteLibrary::FinishBackgroundWork();
            }
        }
    };
    // Grows from 58 pixels to an overshoot of 211 and back to 192, with a new scale in each frame,
    // so that no size ever holds still.
    playScales({0.3F, 0.45F, 0.6F, 0.75F, 0.9F, 1.05F, 1.1F, 1.05F, 1.0F}, 1);
    EXPECT_EQ(SpriteLibrary::SizesHeld("Players/PigIdle"), std::vector<int>{shownSize})
        << "the steps of the tween were drawn from the size made";
    EXPECT_EQ(SpriteLibrary::RasterisedWhileDrawing(), before);
    // Twelve frames at 0.6 let the size settle: 0.6 of 192 is 115.2 pixels, which is made beside
    // the 192 already held.
    playScales({0.6F}, 12);
    const std::vector<int> held = SpriteLibrary::SizesHeld("Players/PigIdle");
    ASSERT_EQ(held.size(), 2U) << "a size held still still gets its own";
    EXPECT_NEAR(held.front(), 115, 1);
}

TEST(SpriteLibrary, KnowsPictureSizesAndLogsAMissingPictureOnce) {
    EngineTestApp app;
    const std::optional<Vector2> pig = SpriteLibrary::NaturalSize("Players/PigIdle");
    EXPECT_EQ(pig, std::optional<Vector2>(Vector2(100.0F, 100.0F)));
    // The missing picture is asked for twice, through two different calls, and must still leave a
    // single line in the log.
    EXPECT_FALSE(SpriteLibrary::NaturalSize("Players/NoSuchPig").has_value());
    EXPECT_FALSE(SpriteLibrary::Exists("Players/NoSuchPig"));
    int lines = 0;
    for (const LogLine& line : Log::Lines())
        lines += line.text.find("Players/NoSuchPig") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    LoadBuiltScene([] {
        MakeCamera();
        MakeSprite("ghost", "Players/NoSuchPig", {0.0F, 0.0F});
    });
    app.StepFrames(2);
    // The middle of the window is where the missing picture would be drawn, so sky there shows
    // that nothing stands in for it.
    EXPECT_PRED2(Close, Screenshot(app.DataFolder()).At(270.0F, 480.0F), kSky);
}

TEST(SpriteRenderer, ASpriteScaledThroughManySizesDrawsAtEachSize) {
    EngineTestApp app;
    SpriteRenderer* bar = nullptr;
    LoadBuiltScene([&] {
        MakeCamera();
        bar = &MakeSprite("bar", "Minigames/ProgressBarFill", {0.0F, 0.0F});
        // MakeSprite gives a square, so the bar's real proportions are set afterwards.
        bar->size = {4.0F, 0.72F};
    });
    app.StepFrames(1);
    const Camera& camera = *Camera::Main();
    // Taken from the distance between two projected points, so the test needn't assume the
    // window's height or the camera's.
    const float pixelsPerUnit =
        camera.WorldToScreenPoint({1.0F, 0.0F, 0.0F}).x - camera.WorldToScreenPoint({}).x;
    const float centreY = camera.WorldToScreenPoint({}).y;
    // Up through many rungs of sizes and back down, reusing what was rasterised on the way.
    std::vector<float> scales;
    // Climbs in 38 steps of 7 percent to about 1.22, then comes down in 14 coarser steps from
    // 1.25. At that largest scale the bar is 480 pixels wide and still fits into the 540 of the
    // window.
    for (float scale = 0.1F; scale < 1.3F; scale *= 1.07F) scales.push_back(scale);
    for (float scale = 1.25F; scale > 0.1F; scale /= 1.2F) scales.push_back(scale);
    for (float scale : scales) {
        bar->transform().SetLocalScale({scale, scale, 1.0F});
        app.StepFrames(1);
        const Screenshot shot(app.DataFolder());
        const float expected = 4.0F * scale * pixelsPerUnit;
        // Holds the number of sky pixels in a strip one pixel high through the bar's middle. What
        // remains of the window's width is the bar: at scale 1 there should be 156 sky pixels and
        // 384 of bar.
        const int drawn =
            shot.CountNear(0.0F, centreY, static_cast<float>(shot.width()), centreY + 1.0F, kSky);
        // The tolerance of 2.5 pixels leaves room for soft or rounded edges at both ends.
        EXPECT_NEAR(static_cast<float>(shot.width() - drawn), expected, 2.5F) << "scale " << scale;
    }
}
