#include "engine/ui/Button.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A grid of two rows of three buttons (540 × 960: the canvas is the screen), each recording
// its clicks by name.
struct GridScene {
    std::vector<Button*> buttons;
    std::vector<std::string> clicks;

    void Build() {
        GameObject& canvas = MakeCanvas();
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::string name = "b" + std::to_string(row) + std::to_string(column);
                RectTransform& frame = MakeBox(
                    name, canvas, {0.5F, 0.5F},
                    {(static_cast<float>(column) - 1.0F) * 150.0F, (0.5F - static_cast<float>(row)) * 150.0F},
                    {100.0F, 100.0F});
                auto& button = frame.gameObject().AddComponent<Button>();
                button.onClick.AddListener([this, name] { clicks.push_back(name); });
                buttons.push_back(&button);
            }
        }
    }
    std::string FocusedName() const {
        const Selectable* focused = KeyFocus::Focused();
        return focused != nullptr ? focused->gameObject().name() : "";
    }
};
// A 300 × 300 list ("view") in the middle of the screen, its content 1000 high, scrolled to
// the top.
ScrollRect& MakeScrollList() {
    GameObject& canvas = MakeCanvas();
    RectTransform& view = MakeBox("view", canvas, {0.5F, 0.5F}, {}, {300.0F, 300.0F});
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeBox("content", view.gameObject(), {0.5F, 1.0F}, {}, {300.0F, 1000.0F});
    content.pivot = {0.5F, 1.0F};
    content.SetAnchoredPosition({});
    scroll.content = &content;
    return scroll;
}
}  // namespace

// Reading order by Tab, direction by the arrows (falling back to reading order at an edge),
// Return and Space to press; the first key only shows the ring.
TEST(KeyFocus, TabReadsInOrderArrowsMoveByDirectionAndReturnPresses) {
    EngineTestApp app;
    GridScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    app.StepFrames(1);
    EXPECT_FALSE(KeyFocus::RingShown());
    struct Step {
        eKey key;
        const char* focused;
    };
    const std::vector<Step> steps = {
        {eKey::TAB, "b00"},   {eKey::TAB, "b01"},       {eKey::TAB, "b02"},  {eKey::TAB, "b10"},
        {eKey::UP, "b00"},    {eKey::RIGHT, "b01"},     {eKey::DOWN, "b11"}, {eKey::RIGHT, "b12"},
        {eKey::RIGHT, "b00"}, {eKey::SHIFT_TAB, "b12"}, {eKey::LEFT, "b11"}, {eKey::UP, "b01"},
    };
    for (const Step& step : steps) {
        app.PressKey(step.key);
        EXPECT_EQ(scene.FocusedName(), step.focused) << static_cast<int>(step.key);
    }
    EXPECT_TRUE(scene.clicks.empty());
    app.PressKey(eKey::ENTER);
    app.PressKey(eKey::SPACE);
    EXPECT_EQ(scene.clicks, (std::vector<std::string>{"b01", "b01"}));
}

// A touch hides the ring; a control under a cover, off the screen, switched off or not
// interactable is never focused; play's keys are left to play.
TEST(KeyFocus, TouchHidesTheRingAndOnlyControlsAPointerCouldPressAreFocused) {
    EngineTestApp app;
    GridScene scene;
    LoadBuiltScene([&scene] { scene.Build(); });
    app.StepFrames(1);
    app.PressKey(eKey::TAB);
    ASSERT_TRUE(KeyFocus::RingShown());
    Finger(app).Tap({20.0F, 20.0F});
    EXPECT_FALSE(KeyFocus::RingShown());

    scene.buttons[0]->interactable = false;
    scene.buttons[1]->gameObject().SetActive(false);
    app.PressKey(eKey::TAB);
    EXPECT_EQ(scene.FocusedName(), "b02") << "the first control that takes a press";
    // A panel over the right column: its button is the only one left under it.
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    RectTransform& cover = MakeBox("cover", *canvas, {0.5F, 0.5F}, {150.0F, 0.0F}, {140.0F, 600.0F});
    RectTransform& onCover =
        MakeBox("onCover", cover.gameObject(), {0.5F, 0.5F}, {0.0F, -250.0F}, {80.0F, 80.0F});
    onCover.gameObject().AddComponent<Button>();
    // A control slid off the screen (a panel waiting to come in) is out of a pointer's reach.
    MakeBox("offScreen", *canvas, {0.5F, 0.5F}, {800.0F, 0.0F}, {100.0F, 100.0F})
        .gameObject()
        .AddComponent<Button>();
    std::vector<std::string> seen;
    for (int press = 0; press < 4; ++press) {
        app.PressKey(eKey::TAB);
        seen.push_back(scene.FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b10", "b11", "onCover", "b10"}));

    // Kept for play, the arrows and Space leave the focus alone.
    for (int frame = 0; frame < 3; ++frame) {
        KeyFocus::KeepForPlay({eKey::RIGHT, eKey::SPACE});
        if (frame == 0) Input::KeyDown(eKey::RIGHT);
        if (frame == 1) Input::KeyUp(eKey::RIGHT);
        app.StepFrames(1);
    }
    KeyFocus::KeepForPlay({eKey::SPACE});
    Input::KeyDown(eKey::SPACE);
    app.StepFrames(1);
    EXPECT_EQ(scene.FocusedName(), "b10");
    EXPECT_TRUE(scene.clicks.empty());
}

// A list taller than its view: the focus walks down into rows out of sight and scrolls them in.
TEST(KeyFocus, FocusScrollsAListToShowTheFocusedRow) {
    EngineTestApp app;
    std::vector<RectTransform*> rows;
    ScrollRect* scroll = nullptr;
    LoadBuiltScene([&] {
        scroll = &MakeScrollList();
        GameObject& content = scroll->content->gameObject();
        for (int row = 0; row < 10; ++row) {
            RectTransform& frame =
                MakeBox("row" + std::to_string(row), content, {0.5F, 1.0F},
                        {0.0F, -50.0F - 100.0F * static_cast<float>(row)}, {200.0F, 80.0F});
            frame.gameObject().AddComponent<Button>();
            rows.push_back(&frame);
        }
    });
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0F);
    for (int press = 0; press < 10; ++press) app.PressKey(eKey::DOWN);
    ASSERT_NE(KeyFocus::Focused(), nullptr);
    EXPECT_EQ(KeyFocus::Focused()->gameObject().name(), "row9");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0F, 0.02F) << "scrolled to the last row";
    const Rect shown = rows[9]->ScreenRect();
    const Rect view = GameObject::Find("view")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(shown.y, view.y - 0.5F);
}

// A settings row's label sits above its button: moving up the list by keys brings the label in
// with the button, not the button alone under a hidden name.
TEST(KeyFocus, FocusScrollsTheWholeRowOfTheFocusedControlIn) {
    EngineTestApp app;
    std::vector<RectTransform*> labels;
    ScrollRect* scroll = nullptr;
    LoadBuiltScene([&] {
        scroll = &MakeScrollList();
        GameObject& content = scroll->content->gameObject();
        for (int index = 0; index < 5; ++index) {
            RectTransform& row =
                MakeBox("row" + std::to_string(index), content, {0.5F, 1.0F},
                        {0.0F, -100.0F - 200.0F * static_cast<float>(index)}, {300.0F, 200.0F});
            labels.push_back(&MakeBox("label" + std::to_string(index), row.gameObject(), {0.5F, 0.5F},
                                      {0.0F, 60.0F}, {280.0F, 60.0F}));
            MakeBox("button" + std::to_string(index), row.gameObject(), {0.5F, 0.5F}, {0.0F, -50.0F},
                    {100.0F, 80.0F})
                .gameObject()
                .AddComponent<Button>();
        }
    });
    app.StepFrames(1);
    for (int press = 0; press < 5; ++press) app.PressKey(eKey::DOWN);
    for (int press = 0; press < 2; ++press) app.PressKey(eKey::UP);
    ASSERT_NE(KeyFocus::Focused(), nullptr);
    ASSERT_EQ(KeyFocus::Focused()->gameObject().name(), "button2");
    const Rect view = GameObject::Find("view")->GetComponent<RectTransform>()->ScreenRect();
    const Rect label = labels[2]->ScreenRect();
    EXPECT_GE(label.y, view.y - 0.5F) << "the focused row's label is scrolled in above its button";
    EXPECT_LE(label.y + label.height, view.y + view.height + 0.5F);
}
