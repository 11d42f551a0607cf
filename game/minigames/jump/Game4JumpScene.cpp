/*
 * Builds the whole jump scene in one call and joins its parts by raw pointers. Camera, sounds, pig
 * and sky come first, then the gameplay controller, which receives the templates, the pig and the
 * camera controller, and last the canvas with countdown, hop buttons, hearts, progress bar and
 * panels. The order matters: the sky needs the camera object, the controller needs the pig, and
 * the pause button and end panel need the controller. Nothing here runs the game; the components
 * do that once they hold their pointers.
 */
#include "game/minigames/jump/Game4JumpScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/minigames/jump/Game4JumpAutoplay.h"
#include "game/minigames/jump/Game4JumpCameraController.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"
#include "game/minigames/jump/Game4JumpSky.h"
#include "game/minigames/jump/Game4JumpTemplates.h"
#include "game/minigames/jump/SoundManagerGame4Jump.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

#include <memory>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
// The pig picture is 540 × 480; its feet touch the block the pig stands on, the
// controller's playerYoffset below the pig's position.
constexpr Vector2 kPigSize{1.6F, 1.42F};
// A separate literal from the controller's playerYoffset, so both must change together. If only
// one changes, the pig floats above its block or sinks into it.
constexpr float kStandHeight = 1.95F;
// Low in the corners, clear of the block the pig stands on even just after a fall.
constexpr Vector2 kHopButtonSize{270.0F, 270.0F};
constexpr float kHopButtonInset = 175.0F;
constexpr Vector2 kHeartSize{110.0F, 110.0F};
constexpr float kCountSeconds = 1.0F;
// Each label is both the name of a child object and the name the clips use to reach it. The loops
// below count to four by a literal, so a further label also needs those bounds and the text list
// changed.
constexpr const char* kCountdownLabels[] = {"three", "two", "one", "go"};
// Behind the course, in front of the camera.
constexpr float kSkyDepth = 10.0F;
constexpr Vector2 kSunSize{1.6F, 1.6F};
constexpr Vector2 kMoonSize{1.3F, 1.3F};

// The root carries the position that the controller moves, and the picture hangs below it. The
// offset is 1.42 * 0.5 - 1.95 = -1.24, which puts the picture's lower edge at -1.24 - 0.71 =
// -1.95, on the block's standing point.
Transform& AddPig() {
    GameObject& pig = GameObject::Create("Player");
    pig.SetTag("Player");
    GameObject& picture = GameObject::Create("pigPicture", &pig);
    picture.transform().SetLocalPosition({0.0F, kPigSize.y * 0.5F - kStandHeight, 0.0F});
    WorldBuilder::AddSprite(picture, Game4JumpTemplates::PlayerSprites().front(), kPigSize,
                            eSortingLayer::FRONT);
    return pig.transform();
}

// The name serves for the object and for its picture under "Jump/". As a child of the camera the
// picture moves with the view, and its local z keeps it at a fixed depth.
SpriteRenderer& AddSkyPicture(GameObject& camera, const char* name, Vector2 size, int order) {
    GameObject& picture = GameObject::Create(name, &camera);
    picture.transform().SetLocalPosition({0.0F, 0.0F, kSkyDepth});
    auto& renderer = WorldBuilder::AddSprite(picture, fmt::format("Jump/{0}", name), size,
                                             eSortingLayer::BACKGROUND, order);
    return renderer;
}

void AddSky(GameObject& camera) {
    auto& sky = camera.AddComponent<Game4JumpSky>();
    // The skies take their size from the view each frame.
    for (const char* name : {"SkyLow", "SkyHigh"}) sky.layers.push_back(&AddSkyPicture(camera, name, {}, 0));
    // Order 1 against the skies' 0 keeps the sun and the moon in front of both skies.
    sky.sun = &AddSkyPicture(camera, "Sun", kSunSize, 1);
    sky.moon = &AddSkyPicture(camera, "Moon", kMoonSize, 1);
}

// _("Get ready!") from when it is shown until the trigger "Start", then 3, 2, 1 and "Go!", a
// second each.
std::shared_ptr<const AnimatorController> CountdownController() {
    auto ready = std::make_shared<AnimationClip>("Ready");
    ready->Active("getReady", {{0.0F, true}});
    // The waiting state keys the count labels as well, so that none of them shows over the words
    // before the trigger.
    for (const char* label : kCountdownLabels) ready->Active(label, {{0.0F, false}});
    auto count = std::make_shared<AnimationClip>("Count");
    count->Active("getReady", {{0.0F, false}});
    for (int index = 0; index < 4; ++index) {
        // Each label has its own second: "three" from 0 to 1, "two" from 1 to 2, "one" from 2 to 3
        // and "go" from 3 to 4.
        const float shows = kCountSeconds * static_cast<float>(index);
        const char* label = kCountdownLabels[index];
        // The key at 0 keeps a label hidden until its turn. For "three" the hiding and the showing
        // key both fall at 0, so the showing one has to stay after it in the list.
        count->Active(label, {{0.0F, false}, {shows, true}, {shows + kCountSeconds, false}});
        // A small pop: the label grows from 0.4 to 1.15 of its size in 0.15 seconds and settles at
        // 1 after 0.3. For "two" the keys lie at 1.0, 1.15 and 1.3.
        count->Scale(label, {{shows, {0.4F, 0.4F, 1.0F}},
                             {shows + 0.15F, {1.15F, 1.15F, 1.0F}},
                             {shows + 0.3F, Vector3::One()}});
    }
    auto controller = std::make_shared<AnimatorController>();
    // The single transition leads from "Ready" to "Count"; none leads back.
    controller->AddState("Ready", ready)
        .AddState("Count", count)
        .AddTrigger("Start")
        .OnTrigger("Ready", "Start", "Count");
    return controller;
}

// All five labels lie on the same spot of the panel, and the animator decides which one shows.
// Their names must match those in CountdownController, or the clips would not find them.
GameObject& AddCountdown(GameObject& canvas) {
    GameObject& countdown =
        UiBuilder::AddPanel("countdownText", canvas, kCentre, {0.0F, 150.0F}, {900.0F, 400.0F}).gameObject();
    UiBuilder::AddLabel("getReady", countdown, _("Get ready!"), 140, UiBuilder::kInk, {}, {900.0F, 300.0F});
    // Runs parallel to kCountdownLabels: the text at an index appears in the label of that index.
    const char* texts[] = {"3", "2", "1", _("Go!")};
    for (int index = 0; index < 4; ++index) {
        UiBuilder::AddLabel(kCountdownLabels[index], countdown, texts[index], 280, UiBuilder::kInk, {},
                            {900.0F, 400.0F});
    }
    WorldBuilder::AddAnimator(countdown, CountdownController());
    // Hidden until _("Get ready!") is said, so that the words and the voice come together.
    countdown.SetActive(false);
    return countdown;
}

// The empty heart is the parent and the full one lies over it as a child of the same size, so
// hiding the child "full" alone leaves the empty heart in view.
GameObject& AddHeart(const char* name, GameObject& hudBar, float x) {
    Image& heart =
        UiBuilder::AddPicture(name, hudBar, "Minigames/HeartEmpty", {0.0F, 0.5F}, {x, -10.0F}, kHeartSize);
    UiBuilder::AddPicture("full", heart.gameObject(), "Minigames/HeartFull", kCentre, {}, kHeartSize);
    return heart.gameObject();
}

// The bar spans four fifths of its row, as the frame measures it; child 1 is the fill.
void AddProgressBar(Game4JumpGameplayController& controller, GameObject& hudBar) {
    // Anchored to the lower edge of the bar above with its pivot at its own top, the row hangs
    // just below that bar over its full width, 90 units high.
    auto& row = GameObject::Create("progressRow", &hudBar).AddComponent<RectTransform>();
    row.anchorMin = {0.0F, 0.0F};
    row.anchorMax = {1.0F, 0.0F};
    row.pivot = {0.5F, 1.0F};
    row.sizeDelta = {0.0F, 90.0F};
    row.SetAnchoredPosition({});
    auto& bar = GameObject::Create("progressBar", &row.gameObject()).AddComponent<RectTransform>();
    // With a width delta of 0 the anchors alone set the length: a row 1000 units wide gives a bar
    // of 800.
    bar.anchorMin = {0.1F, 0.5F};
    bar.anchorMax = {0.9F, 0.5F};
    bar.sizeDelta = {0.0F, 50.0F};
    bar.SetAnchoredPosition({});
    // Created before the fill, so that the frame becomes child 0 and the fill child 1. The size
    // delta makes it larger than the bar by 44 in width and 40 in height, so 50 + 40 = 90 fills
    // the row's height.
    auto& frame = GameObject::Create("progressFrame", &bar.gameObject()).AddComponent<RectTransform>();
    frame.StretchToParent();
    frame.sizeDelta = {44.0F, 40.0F};
    frame.SetAnchoredPosition({});
    frame.gameObject().AddComponent<Image>().sprite = "Minigames/ProgressBarFrame";
    auto& fill = GameObject::Create("progressFill", &bar.gameObject()).AddComponent<RectTransform>();
    // Anchors and pivot on the left edge make the fill grow to the right when its width is raised.
    // It starts at width 0, an empty bar.
    fill.anchorMin = {0.0F, 0.0F};
    fill.anchorMax = {0.0F, 1.0F};
    fill.pivot = {0.0F, 0.5F};
    fill.sizeDelta = {0.0F, 0.0F};
    fill.SetAnchoredPosition({});
    fill.gameObject().AddComponent<Image>().sprite = "Minigames/ProgressBarFill";
    UiBuilder::AddPicture("princessIcon", bar.gameObject(), "Jump/PrincessIcon", {1.0F, 0.5F}, {20.0F, 6.0F},
                          {110.0F, 110.0F});
    controller.progressBar = &bar.gameObject();
    controller.progressFill = &fill;
}

void AddHud(Game4JumpGameplayController& controller, GameObject& canvas) {
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    // The listener keeps a reference to the controller, so the controller must live as long as the
    // button can be clicked.
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener(
        [&controller] { controller.ShowPausePanel(); });
    // Steps of 125 between hearts 110 wide leave a gap of 15.
    controller.heart1 = &AddHeart("heart1", hudBar, 100.0F);
    controller.heart2 = &AddHeart("heart2", hudBar, 225.0F);
    controller.heart3 = &AddHeart("heart3", hudBar, 350.0F);
    AddProgressBar(controller, hudBar);
}
}  // namespace

void Game4JumpScene::Build() {
    GameObject& cameraObject = UiBuilder::AddCamera(Color::FromBytes(127, 211, 255));
    cameraObject.GetComponent<Camera>()->orthographicSize = kWideViewSize;
    SoundManagerGame4Jump::CreateWithContent();

    Transform& pig = AddPig();
    auto& cameraController = cameraObject.AddComponent<Game4JumpCameraController>();
    // The same pig transform goes to the controller below, so the camera follows the very object
    // that hops.
    cameraController.player = &pig;
    AddSky(cameraObject);

    auto& controller =
        GameObject::Create("Game4JumpGameplayController").AddComponent<Game4JumpGameplayController>();
    // The order of this list carries meaning: the controller takes the entry at kFinalTemplate as
    // the end of the course.
    controller.blockSetTemplates = Game4JumpTemplates::BlockSets();
    controller.blockSetHolder = &GameObject::Create("blockSetHolder").transform();
    controller.blockSprites = Game4JumpTemplates::BlockSprites();
    controller.playerSprites = Game4JumpTemplates::PlayerSprites();
    controller.player = &pig;
    controller.cameraController = &cameraController;
    controller.enemies = Game4JumpTemplates::Enemies();
    controller.princessTemplate = &Game4JumpTemplates::BuildPrincess;
    // The sky was added before the controller existed, so the link is made here. Without it
    // ClimbFraction stays at 0 and the sky never leaves the day.
    cameraObject.GetComponent<Game4JumpSky>()->controller = &controller;

    GameObject& canvas = UiBuilder::AddCanvas();
    controller.countdownText = &AddCountdown(canvas);
    // The two buttons mirror each other in the lower corners, with the inset negated on the right.
    // They are only handed to the controller here; no listener is attached.
    controller.jump1 = &UiBuilder::AddButton("jump1", canvas, "Jump/ButtonShortHop", {0.0F, 0.0F},
                                             {kHopButtonInset, kHopButtonInset}, kHopButtonSize);
    controller.jump2 = &UiBuilder::AddButton("jump2", canvas, "Jump/ButtonLongHop", {1.0F, 0.0F},
                                             {-kHopButtonInset, kHopButtonInset}, kHopButtonSize);
    AddHud(controller, canvas);
    controller.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    // Takes the controller's settings, so the controller has to exist by now.
    controller.endPanel = &MinigamePanels::BuildEndPanel(canvas, controller.settings());
    // The component that plays by itself is added only when the launch options ask for it.
    if (LaunchOptions::Current().autoplay)
        controller.gameObject().AddComponent<Game4JumpAutoplay>().controller = &controller;
}
