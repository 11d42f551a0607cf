/*
 * Asks EventSystem what lies under a point or a finger. RaycastAll lists the hit objects from the
 * top down, and IsPointerOverUI and IsPointOverUI answer yes or no for a finger id or a pixel
 * position. The scenes overlap boxes across canvases, groups and masks, so that each rule changes
 * which names appear.
 */
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (GameObject* object : EventSystem::RaycastAll(point)) names.push_back(object->name());
    return names;
}

// Records in Update whether the touch that began this frame lies over the interface, as
// the swipe code does.
class SwipeProbe final : public Behaviour {
public:
    std::vector<bool> beganOverUi;
    // Asking from within Update matters: the answer must already be right in the frame in which
    // the touch begins. Later phases are skipped, so each touch adds one entry.
    void Update() override {
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& touch = Input::GetTouch(i);
            if (touch.phase == eTouchPhase::BEGAN)
                beganOverUi.push_back(EventSystem::IsPointerOverUI(touch.fingerId));
        }
    }
};
}  // namespace

TEST(EventSystem, ATouchOverAControlIsOverTheInterface) {
    EngineTestApp app;
    SwipeProbe* probe = nullptr;
    LoadBuiltScene([&probe] {
        // 150 units make a button of 75 pixels around (490, 910), so it starts at x 452.5 and the
        // point at x 400 below misses it.
        MakeBox("PauseButton", MakeCanvas(), {1.0F, 1.0F}, {-100.0F, -100.0F}, {150.0F, 150.0F})
            .gameObject()
            .AddComponent<Button>();
        probe = &GameObject::Create("swipes").AddComponent<SwipeProbe>();
    });
    Finger finger(app, 3);
    finger.Down({490.0F, 910.0F});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
    // No finger with id 0 is down, and the answer for finger 3 must not leak into it.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    finger.Up({490.0F, 910.0F});
    finger.Tap({270.0F, 480.0F});
    EXPECT_EQ(probe->beganOverUi, (std::vector<bool>{true, false}));
    EXPECT_TRUE(EventSystem::IsPointOverUI({490.0F, 910.0F}));
    EXPECT_FALSE(EventSystem::IsPointOverUI({400.0F, 910.0F}));
}

TEST(EventSystem, RaycastListsTheObjectsUnderAPointTopmostFirst) {
    EngineTestApp app;
    LoadBuiltScene([] {
        GameObject& low = MakeCanvas("Low");
        GameObject& high = MakeCanvas("High");
        // The sorting order outranks creation order, so everything in High is hit before anything
        // in Low.
        high.GetComponent<Canvas>()->sortingOrder = 5;
        // Created first, but its canvas is drawn last.
        MakeBox("onTop", high, {0.5F, 0.5F}, {}, {300.0F, 300.0F});
        RectTransform& panel = MakeBox("panel", low, {0.5F, 0.5F}, {}, {800.0F, 800.0F});
        MakeBox("inPanel", panel.gameObject(), {0.5F, 0.5F}, {}, {400.0F, 400.0F});
        RectTransform& label = MakeBox("label", panel.gameObject(), {0.5F, 0.5F}, {}, {100.0F, 100.0F});
        // The box's own Image is switched off as a target, and the Text added next is left at its
        // default, so the label is missing from the results.
        label.gameObject().GetComponent<Image>()->raycastTarget = false;
        label.gameObject().AddComponent<Text>().text = "not a target";
        // It would cover the whole panel, but an inactive object is not hit.
        MakeBox("hidden", panel.gameObject(), {0.5F, 0.5F}, {}, {800.0F, 800.0F})
            .gameObject()
            .SetActive(false);
    });
    EXPECT_EQ(NamesAt({270.0F, 480.0F}), (std::vector<std::string>{"onTop", "inPanel", "panel"}));
    // 150 pixels right of the centre is beyond onTop (75 to each side) and inPanel (100), yet
    // within panel (200).
    EXPECT_EQ(NamesAt({270.0F + 150.0F, 480.0F}), std::vector<std::string>{"panel"});
    EXPECT_TRUE(NamesAt({5.0F, 5.0F}).empty());
}

TEST(EventSystem, CanvasGroupsThatLetPointersThroughAndMasksHideControls) {
    EngineTestApp app;
    CanvasGroup* group = nullptr;
    LoadBuiltScene([&group] {
        GameObject& canvas = MakeCanvas();
        RectTransform& window = MakeBox("window", canvas, {0.5F, 0.5F}, {}, {400.0F, 400.0F});
        window.gameObject().AddComponent<RectMask2D>();
        // Its centre is 150 pixels above the screen's, so it spans y 530 to 730, while the mask
        // ends at 580. At y 560 it can be hit; at 620 it is inside its own rectangle but clipped.
        MakeBox("inside", window.gameObject(), {0.5F, 0.5F}, {0.0F, 300.0F}, {200.0F, 400.0F});
        RectTransform& overlay = MakeBox("fader", canvas, {0.5F, 0.5F}, {}, {1080.0F, 1920.0F});
        group = &overlay.gameObject().AddComponent<CanvasGroup>();
        // The fader covers the whole screen and comes after the window, so it would lead every
        // result if it blocked raycasts.
        group->blocksRaycasts = false;
    });
    // The part of "inside" above the window is clipped away: 480 + 100 is the window's top.
    EXPECT_EQ(NamesAt({270.0F, 560.0F}), (std::vector<std::string>{"inside", "window"}));
    EXPECT_TRUE(NamesAt({270.0F, 620.0F}).empty());
    group->blocksRaycasts = true;
    EXPECT_EQ(NamesAt({270.0F, 620.0F}), std::vector<std::string>{"fader"});
}
