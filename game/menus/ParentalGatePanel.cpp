#include "game/menus/ParentalGatePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGate.h"
#include "game/ui/UiBuilder.h"

#include <fmt/format.h>

ParentalGate& ParentalGatePanel::Build(GameObject& canvas) {
    GameObject& gateObject =
        UiBuilder::AddCover("parentalGate", &canvas, Color::FromBytes(20, 12, 8, 170)).gameObject();
    auto& gate = gateObject.AddComponent<ParentalGate>();

    Image& panel = UiBuilder::AddPicture("gatePanel", gateObject, "Gate/ParentalGatePanel",
                                         UiBuilder::kCentre, {0.0F, 40.0F}, {900.0F, 1000.0F});
    UiBuilder::AddLabel("gatePrompt", panel.gameObject(), "Grown-ups only: what is", 50, UiBuilder::kCream,
                        {0.0F, 330.0F}, {700.0F, 70.0F});
    gate.equation = &UiBuilder::AddLabel("equation", panel.gameObject(), "", 150, UiBuilder::kCream,
                                         {0.0F, 210.0F}, {700.0F, 180.0F});
    for (int i = 0; i < kAnswerCount; ++i) {
        const float x = 280.0F * static_cast<float>(i - 1);
        Button& answer =
            UiBuilder::AddButton(fmt::format("Answer{0}", i), panel.gameObject(), "Gate/AnswerButton",
                                 UiBuilder::kCentre, {x, -170.0F}, {240.0F, 185.0F});
        gate.answersButtons.push_back(&answer);
        gate.answersTexts.push_back(&UiBuilder::AddLabel("label", answer.gameObject(), "", 90,
                                                         UiBuilder::kInk, {0.0F, 5.0F}, {220.0F, 150.0F}));
    }
    Button& close = UiBuilder::AddButton("buttonClose", panel.gameObject(), "UI/ButtonClose",
                                         UiBuilder::kCentre, {400.0F, 455.0F}, {170.0F, 170.0F});
    close.onClick.AddListener([&gate] { gate.Close(); });
    gateObject.SetActive(false);
    return gate;
}
