/*
 * Builds the parental gate as a dimmed cover over the canvas and fills in the pointers that
 * ParentalGate works with. The component sits on the cover, so hiding that one object hides the
 * whole gate. Everything that belongs to the question hangs under one group, while the rest
 * picture, its seconds and the close button hang directly on the panel, so the gate can swap
 * question and rest with the close button staying in place. The gate is returned hidden, ready for
 * a caller to show.
 */
#include "game/menus/ParentalGatePanel.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGate.h"
#include "game/ui/UiBuilder.h"

#include <fmt/format.h>

#include <functional>

namespace {
constexpr Vector2 kPanelSize{900.0F, 1440.0F};
constexpr Vector2 kKeySize{220.0F, 169.0F};
// Steps between key centres: with keys of 220 by 169 they leave gaps of 30 across and 21 down.
constexpr float kKeyColumnStep = 250.0F;
constexpr float kKeyRowStep = 190.0F;
constexpr float kTopKeyRow = 15.0F;
constexpr int kDigitFontSize = 90;
constexpr float kHourglassTurnSeconds = 2.0F;

// The pad reads like a telephone's: 1 2 3 / 4 5 6 / 7 8 9 / erase 0 OK.
Vector2 KeyPosition(int row, int column) {
    // Column 1 is the middle one, at x 0. The digit 6, in row 1 and column 2, stands at x 250 and
    // y 15 - 190 = -175.
    return {kKeyColumnStep * static_cast<float>(column - 1),
            kTopKeyRow - kKeyRowStep * static_cast<float>(row)};
}

Button& AddKey(const std::string& name, GameObject& parent, const std::string& sprite, Vector2 position,
               std::function<void()> press) {
    Button& key = UiBuilder::AddButton(name, parent, sprite, UiBuilder::kCentre, position, kKeySize);
    key.onClick.AddListener(std::move(press));
    return key;
}

void AddNumberPad(ParentalGate& gate, GameObject& parent) {
    // Sized beforehand, so that each key can be stored at the index of its own digit.
    gate.digitButtons.assign(10, nullptr);
    for (int digit = 0; digit <= 9; ++digit) {
        // The digits 1 to 9 fill three rows: 5 gives row 4 / 3 = 1 and column 4 % 3 = 1. Zero
        // needs its own case, as the formula would give it column -1.
        const Vector2 position =
            digit == 0 ? KeyPosition(3, 1) : KeyPosition((digit - 1) / 3, (digit - 1) % 3);
        // The digit is captured by value, because each key must keep its own after the loop; the
        // gate is captured by reference and must outlive the clicks.
        Button& key = AddKey(fmt::format("Key{0}", digit), parent, "Gate/KeyButton", position,
                             [&gate, digit] { gate.PressDigit(digit); });
        UiBuilder::AddLabel("label", key.gameObject(), std::to_string(digit), kDigitFontSize, UiBuilder::kInk,
                            {0.0F, 5.0F}, {200.0F, 140.0F});
        gate.digitButtons[static_cast<std::size_t>(digit)] = &key;
    }
    gate.eraseButton =
        &AddKey("KeyErase", parent, "Gate/KeyErase", KeyPosition(3, 0), [&gate] { gate.PressErase(); });
    gate.okButton = &AddKey("KeyOk", parent, "Gate/KeyOk", KeyPosition(3, 2), [&gate] { gate.PressOk(); });
}
}  // namespace

ParentalGate& ParentalGatePanel::Build(GameObject& canvas) {
    GameObject& gateObject = UiBuilder::AddCover("parentalGate", &canvas, UiBuilder::kDim).gameObject();
    auto& gate = gateObject.AddComponent<ParentalGate>();

    Image& panel = UiBuilder::AddPicture("gatePanel", gateObject, "Gate/ParentalGatePanel",
                                         UiBuilder::kCentre, {0.0F, 0.0F}, kPanelSize);
    gate.panel = &panel.gameObject();
    // One parent for the prompt, the sum, the slots and the keys, so that ShowRest can hide or
    // show them all with a single call.
    GameObject& question = UiBuilder::AddFullScreen("question", panel.gameObject()).gameObject();
    gate.questionGroup = &question;
    // Translators: the line above the sum ("7 x 8 ="), which is shown on its own line below.
    UiBuilder::AddLabel("gatePrompt", question, _("Grown-ups only: what is"), 50, UiBuilder::kCream,
                        {0.0F, 535.0F}, {700.0F, 70.0F});
    gate.equation = &UiBuilder::AddLabel("equation", question, "", 130, UiBuilder::kCream, {0.0F, 420.0F},
                                         {700.0F, 150.0F});
    // Left slot first, because ShowTyped fills the slots in typing order. The name takes the
    // list's size before the slot is added, which gives answerSlot0 and answerSlot1.
    for (const float x : {-75.0F, 75.0F}) {
        gate.answerSlots.push_back(&UiBuilder::AddLabel(fmt::format("answerSlot{0}", gate.answerSlots.size()),
                                                        question, "", 100, UiBuilder::kCream, {x, 242.0F},
                                                        {120.0F, 110.0F}));
    }
    AddNumberPad(gate, question);

    Image& hourglass = UiBuilder::AddPicture("restPicture", panel.gameObject(), "Gate/Hourglass",
                                             UiBuilder::kCentre, {0.0F, -300.0F}, {330.0F, 440.0F});
    // Turns over and over while the gate rests: a picture of waiting a child can read.
    Tween::Rotate(hourglass.transform(), {0.0F, 0.0F, 180.0F}, kHourglassTurnSeconds)
        .SetEase(eEase::IN_OUT_CUBIC)
        .SetLoops(-1, eLoopType::RESTART)
        .SetRealTime();
    gate.restPicture = &hourglass.gameObject();
    gate.restSeconds = &UiBuilder::AddLabel("restSeconds", panel.gameObject(), "", 160, UiBuilder::kCream,
                                            {0.0F, 380.0F}, {700.0F, 220.0F});
    // The gate starts in its question layout; ShowRest turns these two on when a rest begins.
    hourglass.gameObject().SetActive(false);
    gate.restSeconds->gameObject().SetActive(false);

    // A child of the panel, not of the question group, so the gate can be closed during a rest as
    // well.
    Button& close = UiBuilder::AddButton("buttonClose", panel.gameObject(), "UI/ButtonClose",
                                         UiBuilder::kCentre, {400.0F, 655.0F}, {170.0F, 170.0F});
    close.onClick.AddListener([&gate] { gate.Close(); });
    gateObject.SetActive(false);
    return gate;
}
