/*
 * Builds the magician minigame's scene in one pass. Build works out the size of the view first,
 * because the camera, floor, curtains and valance take their measures from it, while the magician
 * and the hats keep fixed places. The helpers create objects and return them, and Build stores
 * these in the controller, which is therefore created before the figures and the heads-up display.
 * Hats start transparent with a paused entrance; the losing and winning poses and the set of four
 * hats start inactive.
 */
#include "game/minigames/magician/Game2MagicianScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/minigames/magician/Game2MagicianAutoplay.h"
#include "game/minigames/magician/Game2MagicianGameplayController.h"
#include "game/minigames/magician/Game2MagicianHatEntrance.h"
#include "game/minigames/magician/Game2MagicianSoundManager.h"
#include "game/minigames/magician/Game2MagicianTemplates.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
// The stage is laid out for a 10.8 × 19.2 view; taller screens see more floor and curtain,
// wider ones more of the side walls.
constexpr float kStageWidth = 10.8F;
constexpr float kStageHeight = 19.2F;
// The floor's upper edge. The hats' centres lie between -1.5 and -4.4, so even the back row of
// four, reaching up to -0.4, is seen against the floor and not against the backdrop.
constexpr float kFloorTop = 0.8F;
constexpr float kCurtainWidth = 2.0F;
constexpr float kValanceHeight = 1.8F;
constexpr Vector3 kMagicianPosition{0.0F, 2.5F, 0.0F};
constexpr Vector2 kMagicianSize{4.0F, 4.6F};
// The wand arm turns about the figure's right shoulder; the arm picture's own shoulder is
// 0.1 units in from its left end and the wand's tip 1.86 units from the shoulder.
constexpr Vector3 kShoulder{0.62F, 0.52F, 0.0F};
constexpr Vector2 kWandArmSize{2.0F, 1.0F};
constexpr float kArmShoulderInset = 0.1F;
constexpr float kWandTip = 1.86F;
constexpr Vector2 kHatSize{2.4F, 2.2F};
constexpr Vector2 kHatColliderSize{2.3F, 2.1F};
// Added to a hat's resting height as its starting offset: a hat resting at -2.6 begins its fall at
// 2.4.
constexpr float kHatDropHeight = 5.0F;
constexpr float kHatDropSeconds = 1.2F;
constexpr float kHatDropStagger = 0.2F;
// White leaves the picture's own colours alone; the entrance changes the alpha, which is full once
// the progress reaches one half.
constexpr Color kHidden{1.0F, 1.0F, 1.0F, 0.0F};
constexpr Vector2 kHeartSize{115.0F, 115.0F};
// Four fifths of the holder's width is the trough's 764 units.
constexpr Vector2 kProgressHolderSize{955.0F, 130.0F};
// The fill begins 28 units from the left edge. At its full 764 units it ends at 792 and leaves the
// same 28 units free on the right.
constexpr Vector2 kProgressBarSize{820.0F, 120.0F};

// A hat's resting place within its holder, and the layer shared by its back and front pictures.
struct HatPlace {
    Vector3 position;
    eSortingLayer layer;
};
// Three hats in a row; four in two rows, the back row drawn behind the front one.
constexpr std::array<HatPlace, 3> kThreeHats{{{{-3.3F, -2.6F, 0.0F}, eSortingLayer::FRONT},
                                              {{0.0F, -2.6F, 0.0F}, eSortingLayer::FRONT},
                                              {{3.3F, -2.6F, 0.0F}, eSortingLayer::FRONT}}};
constexpr std::array<HatPlace, 4> kFourHats{{{{-1.9F, -1.5F, 0.0F}, eSortingLayer::BEHIND},
                                             {{1.9F, -1.5F, 0.0F}, eSortingLayer::BEHIND},
                                             {{-1.9F, -4.4F, 0.0F}, eSortingLayer::FRONT},
                                             {{1.9F, -4.4F, 0.0F}, eSortingLayer::FRONT}}};

// The visible part of the world in world units. The defaults are the layout size, a half height of
// 9.6 and a width of 10.8.
struct View {
    float halfHeight = kStageHeight / 2;
    float width = kStageWidth;
};

// Picks the smallest view of the screen's shape that still holds the whole layout. At 1080 x 2400
// the aspect is 0.45, so the half height grows to 5.4 / 0.45 = 12 and the width stays 10.8; on a
// square screen the half height stays 9.6 and the width grows to 19.2.
View MakeView() {
    // A width or height of zero counts as one pixel, since the aspect is divided by here and
    // divides again below.
    const float aspect =
        static_cast<float>(std::max(Screen::Width(), 1)) / static_cast<float>(std::max(Screen::Height(), 1));
    View view;
    view.halfHeight = std::max(kStageHeight / 2, kStageWidth / 2 / aspect);
    view.width = view.halfHeight * 2 * aspect;
    return view;
}

// The four layers of scenery share one sorting layer and are stacked by their orders 0 to 3, so
// the curtains cover the floor's ends and the valance covers the curtains' tops.
void BuildStage(const View& view) {
    GameObject& stage = GameObject::Create("stage");
    WorldBuilder::AddSprite(WorldBuilder::AddObject("stageBackdrop", &stage, {}), "Magician/StageBackdrop",
                            {view.width, view.halfHeight * 2}, eSortingLayer::BACKGROUND, 0);
    // Reaches from the floor's upper edge to the bottom of the view. With a half height of 9.6 it
    // is 10.4 high and centred at -4.4, which puts its lower edge at -9.6.
    const float floorHeight = kFloorTop + view.halfHeight;
    WorldBuilder::AddSprite(
        WorldBuilder::AddObject("stageFloor", &stage, {0.0F, kFloorTop - floorHeight / 2, 0.0F}),
        "Magician/StageFloor", {view.width, floorHeight}, eSortingLayer::BACKGROUND, 1);
    for (const bool right : {false, true}) {
        // Keeps the curtain's outer edge on the edge of the view: at a width of 10.8 the centre is
        // 4.4 from the middle and half the curtain adds 1.0, giving 5.4.
        const float x = (view.width - kCurtainWidth) / 2 * (right ? 1.0F : -1.0F);
        SpriteRenderer& curtain = WorldBuilder::AddSprite(
            WorldBuilder::AddObject(right ? "curtainRight" : "curtainLeft", &stage, {x, 0.0F, 0.0F}),
            "Magician/Curtain", {kCurtainWidth, view.halfHeight * 2}, eSortingLayer::BACKGROUND, 2);
        // One picture serves both sides, mirrored on the right.
        curtain.flipX = right;
    }
    WorldBuilder::AddSprite(
        WorldBuilder::AddObject("valance", &stage, {0.0F, view.halfHeight - kValanceHeight / 2, 0.0F}),
        "Magician/Valance", {view.width, kValanceHeight}, eSortingLayer::BACKGROUND, 3);
}

// A single burst at time zero that waits for an explicit Play. Speed and size are the upper
// limits; the particles vary down to 40% of the speed and 60% of the size, so 2.5 and 0.45 give
// 1.0 to 2.5 and 0.27 to 0.45.
ParticleSystem& AddSparkles(GameObject& object, int count, float speed, float size) {
    auto& sparkles = object.AddComponent<ParticleSystem>();
    sparkles.sprite = "Magician/Sparkle";
    sparkles.playOnAwake = false;
    sparkles.duration = 0.5F;
    sparkles.bursts = {{0.0F, count}};
    sparkles.startLifetime = {0.5F, 0.9F};
    sparkles.startSpeed = {speed * 0.4F, speed};
    sparkles.startSize = {size * 0.6F, size};
    sparkles.endSizeFactor = 0.3F;
    sparkles.gravity = 1.0F;
    sparkles.endColor = {1.0F, 0.95F, 0.6F, 0.0F};
    sparkles.sortingLayer = eSortingLayer::FOREGROUND;
    return sparkles;
}

// The three poses are siblings under one root, so a change of pose is a matter of which child is
// active. They share size, layer and order, so two active at once would overlap.
GameObject& BuildMagician() {
    GameObject& magician = WorldBuilder::AddObject("magician", nullptr, kMagicianPosition);
    GameObject& idle = GameObject::Create("idlePose", &magician);
    WorldBuilder::AddSprite(idle, "Magician/MagicianIdle", kMagicianSize, eSortingLayer::DEFAULT, 0);
    // An empty pivot at the shoulder. The arm's picture is shifted 2.0 / 2 - 0.1 = 0.9 along it,
    // so turning this object swings arm and sparkles about the shoulder. As a child of the idle
    // pose it disappears with that pose.
    GameObject& hand = WorldBuilder::AddObject("handWithWand", &idle, kShoulder);
    hand.transform().SetLocalEulerAngles({0.0F, 0.0F, Game2MagicianGameplayController::kWandRestDegrees});
    WorldBuilder::AddSprite(
        WorldBuilder::AddObject("wandArm", &hand, {kWandArmSize.x / 2 - kArmShoulderInset, 0.0F, 0.0F}),
        "Magician/WandArm", kWandArmSize, eSortingLayer::DEFAULT, 1);
    AddSparkles(WorldBuilder::AddObject("wandSparkles", &hand, {kWandTip, 0.0F, 0.0F}), 14, 2.5F, 0.45F);

    GameObject& losing = GameObject::Create("losePose", &magician);
    WorldBuilder::AddSprite(losing, "Magician/MagicianLose1", kMagicianSize, eSortingLayer::DEFAULT, 0);
    losing.SetActive(false);
    GameObject& winning = GameObject::Create("winPose", &magician);
    WorldBuilder::AddSprite(winning, "Magician/MagicianWin", kMagicianSize, eSortingLayer::DEFAULT, 0);
    AddSparkles(WorldBuilder::AddObject("winSparkles", &winning, {0.0F, 1.9F, 0.0F}), 36, 4.0F, 0.6F);
    winning.SetActive(false);
    return magician;
}

// The component reads delay, duration and ease once, when its OnCreate builds the tween, so they
// have to be set before that runs. A later change to them has no effect on the kept tween.
void AddEntrance(GameObject& object, Vector3 startOffset, float delay, eEase ease) {
    auto& entrance = object.AddComponent<Game2MagicianHatEntrance>();
    entrance.startOffset = startOffset;
    entrance.delay = delay;
    entrance.duration = kHatDropSeconds;
    entrance.ease = ease;
}

// Both hat sets are made here, numbered from Hat1 within their own holder, so a name alone does
// not tell the sets apart.
template <std::size_t N>
GameObject& BuildHats(const char* holderName, const std::array<HatPlace, N>& places) {
    GameObject& holder = GameObject::Create(holderName);
    for (std::size_t index = 0; index < N; ++index) {
        const HatPlace& place = places[index];
        GameObject& hat = WorldBuilder::AddObject(fmt::format("Hat{0}", index + 1), &holder, place.position);
        // The entrance stays paused until it is restarted; without the zero alpha the hat would
        // already be seen in its resting place.
        WorldBuilder::AddSprite(hat, "Magician/HatBack", kHatSize, place.layer, 0).color = kHidden;
        // Slightly smaller than the picture. Neighbours in the row of three are 3.3 apart, which
        // leaves a gap of 1.0 between their colliders.
        hat.AddComponent<BoxCollider2D>().SetSize(kHatColliderSize);
        const float delay = kHatDropStagger * static_cast<float>(index);
        AddEntrance(hat, {0.0F, kHatDropHeight, 0.0F}, delay, eEase::OUT_BOUNCE);
        // The front is a separate picture, so that something of order 1 can show between it and
        // the back.
        GameObject& front = GameObject::Create("hatFront", &hat);
        WorldBuilder::AddSprite(front, "Magician/HatFront", kHatSize, place.layer, 2).color = kHidden;
        // No offset, because the front already falls with its parent. It needs its own entrance
        // with the same delay because an entrance fades just the sprite on its own object.
        AddEntrance(front, {}, delay, eEase::OUT_QUAD);
    }
    return holder;
}

// The empty heart lies underneath and the full one covers it as its child, so hiding the child
// reveals the empty heart.
GameObject& AddHeart(const char* name, GameObject& hudBar, float x) {
    Image& heart =
        UiBuilder::AddPicture(name, hudBar, "Minigames/HeartEmpty", {0.0F, 0.5F}, {x, -10.0F}, kHeartSize);
    UiBuilder::AddPicture("full", heart.gameObject(), "Minigames/HeartFull", kCentre, {}, kHeartSize);
    return heart.gameObject();
}

GameObject& BuildProgressBar(GameObject& hudBar) {
    RectTransform& holder =
        UiBuilder::AddPanel("progressHolder", hudBar, {0.5F, 0.0F}, {0.0F, -70.0F}, kProgressHolderSize);
    Image& bar = UiBuilder::AddPicture("progressBar", holder.gameObject(), "Minigames/ProgressBarFrame",
                                       kCentre, {-40.0F, 0.0F}, kProgressBarSize);
    UiBuilder::AddPicture("progressGoal", bar.gameObject(), "Magician/ProgressGoal", {1.0F, 0.5F},
                          {45.0F, 8.0F}, {140.0F, 140.0F});
    Image& fill = UiBuilder::AddPicture("progressFill", bar.gameObject(), "Minigames/ProgressBarFill",
                                        {0.0F, 0.5F}, {28.0F, 0.0F}, {0.0F, 68.0F});
    fill.preserveAspect = false;
    // With the pivot on its left edge the fill grows to the right as its width increases from
    // zero.
    auto* frame = fill.gameObject().GetComponent<RectTransform>();
    frame->pivot = {0.0F, 0.5F};
    frame->SetAnchoredPosition({28.0F, 0.0F});
    return bar.gameObject();
}
}  // namespace

void Game2MagicianScene::Build() {
    const View view = MakeView();
    UiBuilder::AddCamera(Color::FromBytes(74, 38, 92)).GetComponent<Camera>()->orthographicSize =
        view.halfHeight;
    Game2MagicianSoundManager::CreateWithContent();
    BuildStage(view);

    // The pause button's listener and the autoplay keep hold of this component by reference or
    // pointer, so it must live as long as they do.
    auto& controller =
        GameObject::Create("Game2MagicianGameplayController").AddComponent<Game2MagicianGameplayController>();
    controller.magician = &BuildMagician();
    controller.magicianLoseSprites = {"Magician/MagicianLose1", "Magician/MagicianLose2"};
    controller.hat3Holder = &BuildHats("hat3Holder", kThreeHats);
    controller.hat4Holder = &BuildHats("hat4Holder", kFourHats);
    // Both sets use the same part of the stage, so one of them has to be inactive at a time.
    controller.hat4Holder->SetActive(false);
    // Without a registered piggy template the controller keeps its default value.
    if (std::optional<Template> piggy = Resources::LoadTemplate(Game2MagicianTemplates::kPiggyPath)) {
        controller.piggyHatTemplate = *piggy;
    }
    // An enemy whose template does not load is skipped, so the list can be shorter than
    // kEnemyPaths and its indices need not match.
    for (const std::string_view path : Game2MagicianTemplates::kEnemyPaths) {
        if (std::optional<Template> enemy = Resources::LoadTemplate(path))
            controller.enemyTemplates.push_back(*enemy);
    }

    GameObject& canvas = UiBuilder::AddCanvas();
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener(
        [&controller] { controller.ShowPausePanel(); });
    controller.heart1 = &AddHeart("heart1", hudBar, 95.0F);
    controller.heart2 = &AddHeart("heart2", hudBar, 220.0F);
    controller.heart3 = &AddHeart("heart3", hudBar, 345.0F);
    controller.progressBar = &BuildProgressBar(hudBar);
    controller.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    controller.endPanel = &MinigamePanels::BuildEndPanel(canvas, controller.settings());

    if (LaunchOptions::Current().autoplay) {
        GameObject::Create("Game2MagicianAutoplay").AddComponent<Game2MagicianAutoplay>().controller =
            &controller;
    }
}
