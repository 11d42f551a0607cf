/*
 * Assembles the end panel, the pause panel and the top bar from UiBuilder pieces under the canvas
 * it is given. The end panel's card carries an animator whose clips find stars and sparkles by
 * object name, so the names given to those children and the paths used in StarClip have to agree.
 * The card's other children are known by their index, in the order eEndCardLayout lists, which
 * makes the order of the Add calls in BuildEndPanel part of the layout. Both panels are built
 * whole and left inactive.
 */
#include "game/minigames/frame/MinigamePanels.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/EndCardPlacement.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {
constexpr float kHudBarHeight = 220.0F;
constexpr Vector2 kCentre = UiBuilder::kCentre;
constexpr Vector2 kCardSize{900.0F, 1200.0F};
constexpr Vector2 kShortCardSize{900.0F, 960.0F};
constexpr Vector2 kCardRestingPosition{0.0F, 20.0F};
constexpr Vector2 kPanelButtonSize{220.0F, 220.0F};
constexpr int kStarCount = 3;

// Stars are counted from 0 here but named from 1, so star 0 gives "starRow/Star1/Full". The path
// starts at the card, which holds the animator.
std::string FullStarPath(int star) { return fmt::format("starRow/Star{0}/Full", star + 1); }

// The card pops in, then the earned stars land one by one; three stars bring the sparkles.
std::shared_ptr<const AnimationClip> StarClip(int stars) {
    auto clip = std::make_shared<AnimationClip>(fmt::format("{0}star", stars));
    // Overshoots to 1.08 at 0.25 s and settles at full size by 0.4 s, long before the first star
    // at 2.33 s.
    clip->Scale("", {{0.0F, {0.3F, 0.3F, 1.0F}}, {0.25F, {1.08F, 1.08F, 1.0F}}, {0.4F, Vector3::One()}});
    for (int star = 0; star < kStarCount; ++star) {
        // Unearned stars are keyed as hidden instead of being left out, so the clip sets the state
        // of all three. With two stars, Star3 takes this branch.
        if (star >= stars) {
            clip->Active(FullStarPath(star), {{0.0F, false}});
            continue;
        }
        // Three stars land at 2.33, 2.63 and 2.93 s.
        const float lands = MinigamePanels::kFirstStarSeconds +
                            MinigamePanels::kStarSpacingSeconds * static_cast<float>(star);
        clip->Active(FullStarPath(star), {{0.0F, false}, {lands, true}});
        // Growth starts from zero at the moment the star is switched on, so it never flashes at
        // full size first. It lasts 0.3 s, the same as the spacing, so one star settles just as
        // the next appears.
        clip->Scale(FullStarPath(star), {{lands, Vector3::Zero()},
                                         {lands + 0.15F, {1.35F, 1.35F, 1.0F}},
                                         {lands + 0.3F, Vector3::One()}});
    }
    for (const char* sparkle : {"sparkleLeft", "sparkleRight"}) {
        if (stars < kStarCount) {
            clip->Active(sparkle, {{0.0F, false}});
            continue;
        }
        // Two and a half spacings put the sparkles at 3.08 s, halfway through the third star's
        // growth from 2.93 to 3.23 s.
        const float shows = MinigamePanels::kFirstStarSeconds + MinigamePanels::kStarSpacingSeconds * 2.5F;
        clip->Active(sparkle, {{0.0F, false}, {shows, true}});
        clip->Scale(sparkle, {{shows, Vector3::Zero()},
                              {shows + 0.2F, {1.25F, 1.25F, 1.0F}},
                              {shows + 0.35F, Vector3::One()}});
    }
    return clip;
}

// One state per result, "0star" to "3star", each entered from Idle through a parameter of the same
// name. Whoever sets the parameter must use the kind chosen here, boolean or trigger.
std::shared_ptr<const AnimatorController> StarController(bool booleanParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle");
    for (int stars = 0; stars <= kStarCount; ++stars) {
        const std::string name = fmt::format("{0}star", stars);
        controller->AddState(name, StarClip(stars));
        if (booleanParameters) {
            controller->OnBool("Idle", name, true, name);
        } else {
            controller->OnTrigger("Idle", name, name);
        }
    }
    return controller;
}

// The cover is the panel's root object, so switching it off hides the card and ends the blocking
// of taps together.
GameObject& AddCover(const char* name, GameObject& canvas) {
    GameObject& cover = UiBuilder::AddFullScreen(name, canvas).gameObject();
    // Takes every tap, so nothing of the game below answers while the panel shows.
    cover.AddComponent<Image>().color = UiBuilder::kDim;
    return cover;
}

void AddStarRow(GameObject& card, float y) {
    Image& row =
        UiBuilder::AddPicture("starRow", card, "Minigames/StarRow", kCentre, {0.0F, y}, {820.0F, 300.0F});
    row.raycastTarget = false;
    // The plate's three sockets: the middle one higher and larger.
    const Vector2 sockets[kStarCount] = {{-240.0F, -15.0F}, {0.0F, 25.0F}, {240.0F, -15.0F}};
    for (int star = 0; star < kStarCount; ++star) {
        const float side = star == 1 ? 200.0F : 170.0F;
        Image& empty = UiBuilder::AddPicture(fmt::format("Star{0}", star + 1), row.gameObject(),
                                             "UI/StarEmpty", kCentre, sockets[star], {side, side});
        // A child of the empty star, so it covers that star exactly and needs no offset. StarClip
        // reaches it under the name "Full".
        Image& full =
            UiBuilder::AddPicture("Full", empty.gameObject(), "UI/StarFull", kCentre, {}, {side, side});
        full.gameObject().SetActive(false);
    }
}

void AddSparkle(const char* name, GameObject& card, Vector2 position) {
    Image& sparkle = UiBuilder::AddPicture(name, card, "Menu/Sparkle", kCentre, position, {120.0F, 120.0F});
    sparkle.raycastTarget = false;
    sparkle.gameObject().SetActive(false);
}
}  // namespace

GameObject& MinigamePanels::BuildEndPanel(GameObject& canvas, const MinigameFrameSettings& settings) {
    GameObject& panel = AddCover("endPanel", canvas);
    // A headline over the stars needs no more: a shorter card, with no empty band between the
    // stars and the buttons.
    const bool headlineOnly = settings.endCardLayout == eEndCardLayout::HEADLINE;
    const Vector2 cardSize = headlineOnly ? kShortCardSize : kCardSize;
    Image& card =
        UiBuilder::AddPicture("card", panel, headlineOnly ? "Minigames/EndPanelShort" : "Minigames/EndPanel",
                              kCentre, kCardRestingPosition, cardSize);
    GameObject& cardObject = card.gameObject();
    WorldBuilder::AddAnimator(cardObject, StarController(settings.booleanStarParameters));
    cardObject.AddComponent<EndCardPlacement>().restingPosition = kCardRestingPosition;

    const bool withFace = settings.endCardLayout == eEndCardLayout::FACE_AND_HEADLINE;
    const float starsY = withFace ? -120.0F : headlineOnly ? 40.0F : 90.0F;
    // The star row and the two sparkles become children 0 to 2, so they must be added before the
    // headline or face.
    AddStarRow(cardObject, starsY);
    AddSparkle("sparkleLeft", cardObject, {-350.0F, starsY + 170.0F});
    AddSparkle("sparkleRight", cardObject, {350.0F, starsY + 170.0F});

    if (withFace) {
        Image& face =
            UiBuilder::AddPicture("face", cardObject, "", kCentre, {0.0F, 190.0F}, {300.0F, 300.0F});
        face.raycastTarget = false;
        UiBuilder::AddLabel("headline", cardObject, _("Try Again !"), 130, UiBuilder::kInk, {0.0F, 430.0F},
                            {780.0F, 180.0F});
    } else {
        UiBuilder::AddLabel("headline", cardObject, "", 130, UiBuilder::kInk,
                            {0.0F, headlineOnly ? 295.0F : 380.0F}, {780.0F, 200.0F});
        // The second line is child 4 and moves the buttons to 5 and 6; without it they are 4 and
        // 5.
        if (settings.endCardLayout == eEndCardLayout::HEADLINE_AND_SECOND_LINE) {
            UiBuilder::AddLabel("secondLine", cardObject, "", 70, UiBuilder::kInk, {0.0F, -160.0F},
                                {780.0F, 120.0F});
        }
    }
    // Keeps a similar margin on both cards: the short one ends 480 units below its centre and its
    // buttons at 400, the tall one at 600 and its buttons at 530.
    const float buttonsY = headlineOnly ? -290.0F : -420.0F;
    // Exit goes in directly before replay, because ReplayButtonIndex is the exit index plus one.
    UiBuilder::AddButton("endPanelExit", cardObject, "UI/ButtonHome", kCentre, {-170.0F, buttonsY},
                         kPanelButtonSize);
    UiBuilder::AddButton("endPanelReplay", cardObject, "UI/ButtonReplay", kCentre, {170.0F, buttonsY},
                         kPanelButtonSize);
    panel.SetActive(false);
    return panel;
}

GameObject& MinigamePanels::BuildPausePanel(GameObject& canvas) {
    GameObject& panel = AddCover("pausePanel", canvas);
    Image& card =
        UiBuilder::AddPicture("card", panel, "Minigames/PausePanel", kCentre, {0.0F, 0.0F}, {900.0F, 800.0F});
    GameObject& cardObject = card.gameObject();
    UiBuilder::AddLabel("pauseTitle", cardObject, _("Paused"), 130, UiBuilder::kInk, {0.0F, 170.0F},
                        {700.0F, 180.0F});
    UiBuilder::AddButton("pausePanelExit", cardObject, "UI/ButtonHome", kCentre, {-170.0F, -130.0F},
                         kPanelButtonSize);
    UiBuilder::AddButton("pausePanelResume", cardObject, "UI/ButtonContinue", kCentre, {170.0F, -130.0F},
                         kPanelButtonSize);
    panel.SetActive(false);
    return panel;
}

GameObject& MinigamePanels::BuildTopHud(GameObject& canvas) {
    return UiBuilder::AddTopHud(canvas, kHudBarHeight);
}

// Anchored to the middle of the bar's right edge and moved 120 units inwards, so it stays at that
// end whatever the bar's width.
Button& MinigamePanels::AddPauseButton(GameObject& hudBar) {
    return UiBuilder::AddButton("PauseButton", hudBar, "UI/ButtonPause", {1.0F, 0.5F}, {-120.0F, -10.0F},
                                {170.0F, 170.0F});
}
