/*
 * Builds the racing minigame's scene in code: road, lanes, finish line, racer, heads-up display,
 * countdown, arrow buttons and panels. Build calls the helpers in turn and stores what they return
 * in the fields of one Game1RacingPlayerController, through which the parts of the race find each
 * other. The racer is therefore made early, since the lanes, the camera's target and the button
 * callbacks all need its controller. The helpers lay out objects, fill in animation clips and bind
 * callbacks; the race itself is run by the components they add.
 */
#include "game/minigames/racing/Game1RacingScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Translation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/minigames/racing/Game1RacingAutoplay.h"
#include "game/minigames/racing/Game1RacingCameraController.h"
#include "game/minigames/racing/Game1RacingEnemyController.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/minigames/racing/Game1RacingSoundManager.h"
#include "game/minigames/racing/Game1RacingTemplates.h"
#include "game/minigames/racing/GroundParallax.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
constexpr Color kGrass = Color::FromBytes(122, 201, 92);
constexpr float kSceneCameraSize = 6.5F;
// The height is also the distance between piece centres, so neighbouring pieces meet without a
// gap: centres at 0 and 20.48 share the edge at y 10.24.
constexpr Vector2 kGroundSize{10.24F, 20.48F};
constexpr int kGroundPieces = 2;
constexpr int kTreesPerSide = 7;
constexpr float kTreeSpacing = 2.4F;
// With trees 1.2 wide, a near tree's inner edge is at 3.4 - 0.6 = 2.8, exactly the road's
// half-width, and a far tree's outer edge is at 5.0, still on the ground, which ends at 5.12.
constexpr float kNearTreeX = 3.4F;
constexpr float kFarTreeX = 4.4F;
constexpr Vector2 kTreeSize{1.2F, 1.2F};
constexpr Vector2 kRacerSize{1.2F, 1.4F};
// Smaller than the picture: 0.25 at either side and 0.2 at the top and bottom of the racer can
// overlap an obstacle before the bodies touch.
constexpr Vector2 kRacerBox{0.7F, 1.0F};
// Within the racer's half-width of the kerbs.
constexpr float kRacerReach = Game1RacingScene::kRoadHalfWidth - 0.5F;
constexpr float kRunFrameSeconds = 0.1F;
constexpr Vector2 kFinishSize{5.8F, 1.2F};
// The width is twice the road's half-width of 2.8, so a racer kept on the road cannot pass beside
// the trigger.
constexpr Vector2 kFinishBox{5.6F, 0.6F};
// Equal to the controller's kCountdownStepSeconds but not read from it, so a change to one does
// not reach the other.
constexpr float kCountdownStep = 1.0F;
constexpr Vector2 kArrowSize{300.0F, 300.0F};
constexpr float kArrowInset = 200.0F;
constexpr float kArrowHeight = 250.0F;
constexpr float kFadedSecondLine = 0.25F;
// The trees are ordered against the finish line's 1 within DEFAULT; the racer's order counts in
// FRONT, so the two constants are not compared with each other.
constexpr int kTreeOrder = 2;
constexpr int kRacerOrder = 1;

const std::array<std::string, 4> kTreeSprites = {"Racing/Tree1", "Racing/Tree2", "Racing/Tree3",
                                                 "Racing/Tree4"};

// The trees are children of the piece, placed in local coordinates, so they travel along whenever
// the piece is moved. GroundParallax gets their transforms together with the full list of tree
// pictures; until it changes them, all trees show the first picture.
void AddGroundPiece(int index) {
    GameObject& piece = GameObject::Create(fmt::format("groundPiece{0}", index + 1));
    piece.SetTag("GroundTile");
    piece.transform().SetPosition({0.0F, kGroundSize.y * static_cast<float>(index), 0.0F});
    WorldBuilder::AddSprite(piece, "Racing/Ground", WorldBuilder::TileSize(kGroundSize),
                            eSortingLayer::BACKGROUND);
    auto& parallax = piece.AddComponent<GroundParallax>();
    parallax.treeSprites.assign(kTreeSprites.begin(), kTreeSprites.end());
    // Runs on across both sides to keep the names distinct: tree0 to tree6 stand on the left,
    // tree7 to tree13 on the right.
    int tree = 0;
    for (const float side : {-1.0F, 1.0F}) {
        for (int row = 0; row < kTreesPerSide; ++row) {
            GameObject& object = GameObject::Create(fmt::format("tree{0}", tree++), &piece);
            const float x = side * (row % 2 == 0 ? kNearTreeX : kFarTreeX);
            // Centres the rows on the piece: row 0 lies at 2.4 * (0 - 3) = -7.2, row 3 at 0 and
            // row 6 at 7.2.
            const float y =
                kTreeSpacing * (static_cast<float>(row) - static_cast<float>(kTreesPerSide - 1) / 2.0F);
            object.transform().SetLocalPosition({x, y, 0.0F});
            WorldBuilder::AddSprite(object, kTreeSprites[0], kTreeSize, eSortingLayer::DEFAULT, kTreeOrder);
            parallax.trees.push_back(&object.transform());
        }
    }
}

// The order left, middle, right is what the controller's lane indices 0, 1 and 2 refer to, so the
// names must not be reordered. Subtracting 1 from the index gives the factors -1, 0 and 1 for the
// lane's x.
std::vector<GameObject*> AddLanes() {
    std::vector<GameObject*> lanes;
    const std::array<std::string_view, 3> names = {Game1RacingEnemyController::kLeftLane,
                                                   Game1RacingEnemyController::kMiddleLane,
                                                   Game1RacingEnemyController::kRightLane};
    for (std::size_t index = 0; index < names.size(); ++index) {
        GameObject& lane = GameObject::Create(std::string(names[index]));
        const float x = Game1RacingEnemyController::kSideLaneX * (static_cast<float>(index) - 1.0F);
        lane.transform().SetPosition({x, 0.0F, 0.0F});
        lanes.push_back(&lane);
    }
    return lanes;
}

// The box is a trigger, so the racer's body runs through it and the crossing is reported as a
// trigger contact instead of a collision that would stop the racer.
Transform& AddFinishLine() {
    GameObject& line = GameObject::Create("finishLine");
    line.transform().SetPosition({0.0F, Game1RacingScene::kFinishLineY, 0.0F});
    WorldBuilder::AddSprite(line, "Racing/FinishLine", kFinishSize, eSortingLayer::DEFAULT, 1);
    auto& area = line.AddComponent<BoxCollider2D>();
    area.SetSize(kFinishBox);
    area.SetTrigger(true);
    return line.transform();
}

// The pictures go 1, 2, 3, 2 and back to 1 at 0.4 s, so the looping clip ends on the picture it
// starts with. Run is the controller's sole state and needs no trigger.
std::shared_ptr<const AnimatorController> RacerController() {
    auto run = std::make_shared<AnimationClip>("Run", true);
    run->Picture("", {{0.0F, "Racing/Racer1"},
                      {kRunFrameSeconds, "Racing/Racer2"},
                      {2 * kRunFrameSeconds, "Racing/Racer3"},
                      {3 * kRunFrameSeconds, "Racing/Racer2"},
                      {4 * kRunFrameSeconds, "Racing/Racer1"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", run);
    return controller;
}

Game1RacingPlayerController& AddRacer() {
    GameObject& racer = GameObject::Create("racer");
    racer.SetTag("Player");
    WorldBuilder::AddSprite(racer, "Racing/Racer2", kRacerSize, eSortingLayer::FRONT, kRacerOrder);
    WorldBuilder::AddAnimator(racer, RacerController());
    racer.AddComponent<BoxCollider2D>().SetSize(kRacerBox);
    auto& body = racer.AddComponent<Rigidbody2D>();
    // The controller sets the velocity itself, so gravity must not add to it; the frozen rotation
    // keeps a crash from spinning the racer.
    body.SetGravityScale(0.0F);
    body.SetFreezeRotation(true);
    auto& running = racer.AddComponent<AudioSource>();
    running.clip = AudioClip::Load("racing/runningSound");
    running.loop = true;
    running.playOnAwake = true;
    // The loop starts playing with the scene, and pitch 0 keeps it silent until the controller
    // raises the pitch with the speed.
    running.SetPitch(0.0F);
    auto& controller = racer.AddComponent<Game1RacingPlayerController>();
    controller.roadHalfWidth = kRacerReach;
    if (LaunchOptions::Current().autoplay) racer.AddComponent<Game1RacingAutoplay>();
    return controller;
}

// "3", "2", "1" and "GO!" pop up one second apart once the trigger "Start" is set.
GameObject& AddCountdown(GameObject& canvas) {
    GameObject& countdown =
        UiBuilder::AddPanel("countdownText", canvas, kCentre, {0.0F, 150.0F}, {520.0F, 520.0F}).gameObject();
    auto clip = std::make_shared<AnimationClip>("Count");
    const std::array<const char*, 4> words = {"3", "2", "1", _("GO!")};
    // The badge's name is also the path by which the clip finds it, so both come from the same
    // string. The last word gets its own badge and a smaller font, as it is longer than a digit.
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string name = fmt::format("count{0}", index);
        Image& badge = UiBuilder::AddPicture(
            name, countdown, index + 1 == words.size() ? "Racing/GoBadge" : "Racing/CountBadge", kCentre, {},
            {420.0F, 420.0F});
        UiBuilder::AddLabel("label", badge.gameObject(), words[index], index + 1 == words.size() ? 150 : 230,
                            UiBuilder::kInk, {0.0F, 10.0F}, {400.0F, 300.0F});
        badge.gameObject().SetActive(false);
        // Each word is visible for 0.85 of its step, leaving a short pause before the next: "2"
        // shows from 1.0 to 1.85 s and "1" from 2.0 s. The scale overshoots to 1.15 after 0.15 s
        // and settles at 1 after 0.3 s.
        const float shows = kCountdownStep * static_cast<float>(index);
        const float hides = shows + kCountdownStep * 0.85F;
        clip->Active(name, {{0.0F, false}, {shows, true}, {hides, false}});
        clip->Scale(name, {{shows, {0.3F, 0.3F, 1.0F}},
                           {shows + 0.15F, {1.15F, 1.15F, 1.0F}},
                           {shows + 0.3F, Vector3::One()},
                           {hides, {0.9F, 0.9F, 1.0F}}});
    }
    // Idle has no clip, so nothing is animated until the trigger arrives.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle")
        .AddState("Count", clip)
        .AddTrigger("Start")
        .OnTrigger("Idle", "Start", "Count");
    WorldBuilder::AddAnimator(countdown, controller);
    countdown.SetActive(false);
    return countdown;
}

// The returned transform is the plate itself, because the controller looks up the digit texts by
// child index beneath it.
Transform& AddClock(GameObject& hudBar) {
    Image& plate = UiBuilder::AddPicture("timerBar", hudBar, "Racing/ClockPlate", {0.0F, 0.5F},
                                         {200.0F, -10.0F}, {320.0F, 150.0F});
    GameObject& clock = plate.gameObject();
    struct Digit {
        const char* name;
        const char* text;
        float x;
    };
    // Minutes, tens and units first, as the race controller's clock children.
    for (const Digit& digit : {Digit{"minutes", "0", -62.0F}, Digit{"secondsTen", "0", 38.0F},
                               Digit{"secondsOne", "0", 92.0F}, Digit{"colon", ":", -14.0F}}) {
        // Reading order comes from x, not from child order: the minutes land at -32, the colon at
        // 16, the tens at 68 and the units at 122, so the colon can be created last without
        // shifting the digits' indices.
        UiBuilder::AddLabel(digit.name, clock, digit.text, 96, UiBuilder::kInk, {digit.x + 30.0F, 2.0F},
                            {70.0F, 120.0F});
    }
    return clock.transform();
}

// Returns the fill's rectangle, which starts with width 0; progress is shown by widening it up to
// the trough's width.
RectTransform& AddProgressBar(GameObject& hudBar) {
    // The frame picture's trough is 764 x 68 of its 820 x 120.
    Image& track = UiBuilder::AddPicture("progressBar", hudBar, "Minigames/ProgressBarFrame", kCentre,
                                         {90.0F, -10.0F}, {440.0F, 64.4F});
    // The frame is drawn at 440 / 820 = 0.537 of its picture size, which makes the trough 764 *
    // 0.537 = 410 wide and 68 * 0.537 = 36.5 high. Resizing the frame means recomputing both.
    RectTransform& trough =
        UiBuilder::AddPanel("progressTrough", track.gameObject(), kCentre, {0.0F, 0.0F}, {410.0F, 36.5F});
    Image& fill = UiBuilder::AddPicture("progressFill", trough.gameObject(), "Minigames/ProgressBarFill",
                                        {0.0F, 0.5F}, {}, {0.0F, 36.5F});
    // The fill must stretch with its width; keeping the picture's proportions would shrink it
    // inside the rectangle instead.
    fill.preserveAspect = false;
    auto* frame = fill.gameObject().GetComponent<RectTransform>();
    // With the pivot on the left edge, added width grows to the right only. The position is zeroed
    // after the pivot is changed, which puts that edge on the trough's left end.
    frame->pivot = {0.0F, 0.5F};
    frame->SetAnchoredPosition({});
    UiBuilder::AddPicture("progressFlag", track.gameObject(), "Racing/ProgressFlag", {1.0F, 0.5F},
                          {0.0F, 36.0F}, {80.0F, 98.0F});
    return *frame;
}

// Press and release are bound separately because the arrow steers for as long as it is held. The
// released sprite is read from the controller, so it must be set before this call. The returned
// image lets the controller swap the sprite later.
Image& AddArrowButton(GameObject& canvas, std::string_view name, const char* glyph, float anchorX, float x,
                      Game1RacingPlayerController& controller, void (Game1RacingPlayerController::*pressed)(),
                      void (Game1RacingPlayerController::*released)()) {
    Button& button = UiBuilder::AddButton(std::string(name), canvas, controller.arrowReleasedSprite,
                                          {anchorX, 0.0F}, {x, kArrowHeight}, kArrowSize);
    UiBuilder::AddPicture("glyph", button.gameObject(), glyph, kCentre, {0.0F, 8.0F}, {170.0F, 170.0F});
    // The listeners hold a reference to the controller and copies of the member pointers, so the
    // controller has to live as long as the button can be pressed.
    button.onPress.AddListener([&controller, pressed] { (controller.*pressed)(); });
    button.onRelease.AddListener([&controller, released] { (controller.*released)(); });
    return *button.gameObject().GetComponent<Image>();
}
}  // namespace

void Game1RacingScene::Build() {
    GameObject& cameraObject = UiBuilder::AddCamera(kGrass);
    auto& camera = *cameraObject.GetComponent<Camera>();
    camera.orthographicSize = kSceneCameraSize;
    cameraObject.transform().SetPosition(
        {0.0F, Game1RacingCameraController::kLookAhead, Game1RacingCameraController::kDepth});
    Game1RacingSoundManager::CreateWithContent();

    for (int index = 0; index < kGroundPieces; ++index) AddGroundPiece(index);
    Game1RacingPlayerController& controller = AddRacer();
    controller.lanes = AddLanes();
    controller.finishLine = &AddFinishLine();
    // The order of the paths matters, since a template's place in the list decides which lanes it
    // may take: the first only the sides, the second any lane, later ones the middle. A path that
    // yields no template adds nothing.
    for (std::string_view path : Game1RacingTemplates::kEnemyPaths) {
        if (std::optional<Template> enemy = Resources::LoadTemplate(path))
            controller.enemies.push_back(*enemy);
    }
    auto& follow = cameraObject.AddComponent<Game1RacingCameraController>();
    follow.target = &controller.transform();

    GameObject& canvas = UiBuilder::AddCanvas();
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    controller.timerBar = &AddClock(hudBar);
    controller.progressFill = &AddProgressBar(hudBar);
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener(
        [&controller] { controller.ShowPausePanel(); });

    // Both names must be in place before the arrow buttons below are built, which take their first
    // picture from the controller.
    controller.arrowPressedSprite = "Racing/ArrowPressed";
    controller.arrowReleasedSprite = "Racing/ArrowReleased";
    controller.leftButtonImage = &AddArrowButton(
        canvas, Game1RacingScene::kLeftArrowButton, "Racing/ArrowLeft", 0.0F, kArrowInset, controller,
        &Game1RacingPlayerController::LeftArrowPressed, &Game1RacingPlayerController::LeftArrowReleased);
    controller.rightButtonImage = &AddArrowButton(
        canvas, Game1RacingScene::kRightArrowButton, "Racing/ArrowRight", 1.0F, -kArrowInset, controller,
        &Game1RacingPlayerController::RightArrowPressed, &Game1RacingPlayerController::RightArrowReleased);
    controller.countdownText = &AddCountdown(canvas);

    controller.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    controller.endPanel = &MinigamePanels::BuildEndPanel(canvas, controller.settings());
    // The children are picked by index and their Text is used without a null check, so these
    // indices must match the order in which the end panel's card is built.
    GameObject& card = controller.endPanel->GetChild(MinigamePanels::kCardChild);
    // "Your Time: 1:21" fits the card's width on one line.
    card.GetChild(controller.settings().HeadlineIndex()).GetComponent<Text>()->fontSize = 100;
    // Faded until the panel has shown the stars.
    card.GetChild(MinigameFrameSettings::kSecondLineIndex).GetComponent<Text>()->color.a = kFadedSecondLine;
}
