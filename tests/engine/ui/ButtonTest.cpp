/*
 * Drives Button and Toggle with simulated fingers and checks the events they fire and the look
 * they take on. Each test first creates the app, then builds its scene inside LoadBuiltScene, then
 * sends touches in screen pixels. Listeners write into a list owned by the test, so both the order
 * and the number of events can be compared.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A button in the middle of the screen (540 × 960: centre 270, 480; 100 pixels wide), and
// its events in order.
struct ButtonScene {
    Button* button = nullptr;
    RectTransform* frame = nullptr;
    std::vector<std::string> events;

    // The listeners capture this, so the ButtonScene must stay at its address for as long as
    // events can fire.
    void Build() {
        GameObject& canvas = MakeCanvas();
        // The canvas scale is 0.5 here, so 200 units become 100 pixels: the button spans x 220 to
        // 320 and y 430 to 530. kOutside, at y 700, lies well above it.
        frame = &MakeBox("buttonPlay", canvas, {0.5F, 0.5F}, {}, {200.0F, 200.0F});
        button = &frame->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { events.push_back("click"); });
        button->onPress.AddListener([this] { events.push_back("press"); });
        button->onRelease.AddListener([this] { events.push_back("release"); });
    }
};

const Vector2 kCentre{270.0F, 480.0F};
const Vector2 kOutside{270.0F, 700.0F};
}  // namespace

TEST(Button, ATapFiresOneClickAfterPressAndRelease) {
    EngineTestApp app;
    ButtonScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Finger finger(app);
    finger.Down(kCentre);
    EXPECT_EQ(scene.events, std::vector<std::string>{"press"});
    EXPECT_TRUE(scene.button->IsPressed());
    // The finger lifts at (290, 470), away from where it went down but still inside the button,
    // which is enough for a click.
    finger.Up(kCentre + Vector2(20.0F, -10.0F));
    EXPECT_EQ(scene.events, (std::vector<std::string>{"press", "release", "click"}));
    // Idle frames after the tap must not repeat an event.
    app.StepFrames(3);
    EXPECT_EQ(scene.events.size(), 3U);
    // The harness's own tap, in screen fractions.
    app.Tap({0.5F, 0.5F});
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), "click"), 2);
}

TEST(Button, APressThatSlidesOffOrASwipeFromElsewhereDoesNotClick) {
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to;
        std::vector<std::string> events;
    };
    // The press and the release decide the click, not the path between: in the last row the finger
    // leaves the button and returns, and it still clicks.
    const std::vector<Case> cases = {
        {"slides off", kCentre, kOutside, {"press", "release"}},
        {"swipe from elsewhere ends on it", kOutside, kCentre, {}},
        {"slides off and back", kCentre, kCentre, {"press", "release", "click"}},
    };
    for (const Case& c : cases) {
        EngineTestApp app;
        ButtonScene scene;
        LoadBuiltScene([&scene] { scene.Build(); });
        Finger finger(app);
        finger.Down(c.from);
        // Each row passes through (370, 700), which is off the button, before it goes to its end
        // point.
        finger.Slide(c.from, kOutside + Vector2(100.0F, 0.0F));
        finger.Slide(kOutside + Vector2(100.0F, 0.0F), c.to);
        finger.Up(c.to);
        EXPECT_EQ(scene.events, c.events) << c.name;
    }
}

TEST(Button, PressedLookFollowsTheFingerAndDisabledButtonsIgnoreIt) {
    EngineTestApp app;
    ButtonScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    Image* image = scene.frame->gameObject().GetComponent<Image>();
    Finger finger(app);
    finger.Down(kCentre);
    EXPECT_EQ(image->tint, scene.button->pressedColor);
    // The finger is still down here; leaving the rectangle is enough to bring the normal colour
    // back.
    finger.Move(kOutside);
    EXPECT_EQ(image->tint, scene.button->normalColor);
    finger.Up(kOutside);

    // Three ways to switch the button off follow, each undone before the next, so that every tap
    // tests one of them: its own interactable flag, the disabled component, and a CanvasGroup on
    // the parent canvas.
    scene.button->interactable = false;
    finger.Tap(kCentre);
    EXPECT_EQ(image->tint, scene.button->disabledColor);
    scene.button->interactable = true;
    scene.button->SetEnabled(false);
    finger.Tap(kCentre);
    scene.button->SetEnabled(true);
    CanvasGroup& group = scene.frame->gameObject().parent()->AddComponent<CanvasGroup>();
    group.interactable = false;
    finger.Tap(kCentre);
    // Both events come from the first gesture, which slid off. The three taps since then added
    // nothing.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"press", "release"}));
    group.interactable = true;
    finger.Tap(kCentre);
    EXPECT_EQ(scene.events.back(), "click");
}

// A button still fading in under its canvas group is not yet seen, so it takes no press;
// once it shows, it does. The group that hides it does not dim its look.
TEST(Button, AButtonTakesTapsOnlyOnceItShows) {
    EngineTestApp app;
    ButtonScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    CanvasGroup& group = scene.frame->gameObject().AddComponent<CanvasGroup>();
    Finger finger(app);
    // The button refuses a tap at 0.45 and takes one at 0.6, so the limit lies between the two;
    // the test does not fix it more closely.
    for (const float alpha : {0.0F, 0.2F, 0.45F}) {
        group.alpha = alpha;
        finger.Tap(kCentre);
        EXPECT_TRUE(scene.events.empty()) << alpha;
    }
    // Alpha is now 0.45 and taps are refused, yet IsInteractable stays true: being visible enough
    // is a separate condition, which is why the look is not dimmed.
    EXPECT_TRUE(scene.button->IsInteractable());
    group.alpha = 0.6F;
    finger.Tap(kCentre);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"press", "release", "click"}));
}

TEST(Button, ALabelOnTheButtonPassesTheTapToIt) {
    EngineTestApp app;
    ButtonScene scene;
    LoadBuiltScene([&scene] {
        scene.Build();
        RectTransform& label = MakeBox("label", scene.frame->gameObject(), {0.5F, 0.5F}, {}, {150.0F, 80.0F});
        label.gameObject().AddComponent<Text>().text = "Play";
        // As a raycast target the label becomes the topmost hit, so the click has to travel from
        // it up to the Button on its parent.
        label.gameObject().GetComponent<Text>()->raycastTarget = true;
    });
    Finger(app).Tap(kCentre);
    EXPECT_EQ(scene.events.back(), "click");
    EXPECT_EQ(EventSystem::RaycastAll(kCentre).front()->name(), "label");
}

TEST(Button, TwoFingersPressTwoButtonsAtOnce) {
    EngineTestApp app;
    std::vector<std::string> events;
    LoadBuiltScene([&events] {
        GameObject& canvas = MakeCanvas();
        for (const char* name : {"left", "right"}) {
            // 300 units are 150 pixels, which puts the centres at x 120 and 420, where the fingers
            // go down.
            const float x = std::string(name) == "left" ? -300.0F : 300.0F;
            Button& button = MakeBox(name, canvas, {0.5F, 0.5F}, {x, 0.0F}, {200.0F, 200.0F})
                                 .gameObject()
                                 .AddComponent<Button>();
            // The name is copied as a pointer to a string literal, which outlives the loop; events
            // is captured by reference and belongs to the test.
            button.onPress.AddListener([&events, name] { events.push_back(std::string(name) + " down"); });
            button.onRelease.AddListener([&events, name] { events.push_back(std::string(name) + " up"); });
        }
    });
    Finger left(app, 1);
    Finger right(app, 2);
    left.Down({120.0F, 480.0F});
    right.Down({420.0F, 480.0F});
    // Both fingers are down at this point, so each button has to follow its own finger id.
    left.Up({120.0F, 480.0F});
    right.Up({420.0F, 480.0F});
    EXPECT_EQ(events, (std::vector<std::string>{"left down", "right down", "left up", "right up"}));
}

TEST(Toggle, ATapFlipsItAndShowsItsMark) {
    EngineTestApp app;
    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> changes;
    LoadBuiltScene([&] {
        RectTransform& frame = MakeBox("toggleSound", MakeCanvas(), {0.5F, 0.5F}, {}, {200.0F, 200.0F});
        // GetComponent returns a pointer; [0] dereferences it and the leading & takes the address
        // again, so mark is the Image of the box.
        mark = &MakeBox("mark", frame.gameObject(), {0.5F, 0.5F}, {}, {100.0F, 100.0F})
                    .gameObject()
                    .GetComponent<Image>()[0];
        toggle = &frame.gameObject().AddComponent<Toggle>();
        toggle->graphic = mark;
        toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    });
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->IsEnabled());
    Finger finger(app);
    finger.Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->IsEnabled());
    finger.Tap(kCentre);
    // The second tap left the toggle off. This call turns it on silently, and SetIsOn(true) then
    // finds nothing to change, so the list keeps just the two taps.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}
