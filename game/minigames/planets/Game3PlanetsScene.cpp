/*
 * Builds the planets scene in code, from the camera to the heads-up display. The camera comes
 * first, because its aspect and resting position place the background; the countdown display must
 * exist before the first planet looks for it. The player is made before the canvas, since the
 * hearts, progress fill and panels are stored in its fields and the pause button calls it. Just
 * the first planet is made here: the player's landings make the others.
 */
#include "game/minigames/planets/Game3PlanetsScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/minigames/planets/Game3PlanetsAutoplay.h"
#include "game/minigames/planets/Game3PlanetsCamera.h"
#include "game/minigames/planets/Game3PlanetsParallax.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/minigames/planets/Game3PlanetsPlayer.h"
#include "game/minigames/planets/Game3PlanetsSoundManager.h"
#include "game/minigames/planets/Game3PlanetsTemplates.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {
constexpr Color kSpace = Color::FromBytes(24, 22, 64);
constexpr float kBackgroundTile = 16.0F;
constexpr float kTimerSide = 4.4F;
constexpr Vector2 kPiggySize{1.0F, 1.0F};
constexpr Vector2 kPiggyBox{0.7F, 0.8F};
constexpr float kWalkFrameSeconds = 0.2F;
// Heads-up display, in reference units of the bar.
constexpr float kHeartSide = 100.0F;
// The third heart is centred at 310 and 100 wide, so it ends at 360 and the bar starts 10 units
// after it.
constexpr float kBarLeft = 370.0F;
constexpr float kBarWidth = 480.0F;

// Lays four tiles in a square, at the camera's start and one tile width (16 units) to the right
// and up. Each tile gets the camera's transform as its parallax target; the camera's depth is left
// out, so the tiles lie at z = 0.
void AddBackground(Transform& followed, Vector3 cameraStart) {
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < 2; ++row) {
            GameObject& tile = GameObject::Create(fmt::format("background{0}{1}", column, row));
            tile.transform().SetPosition({cameraStart.x + kBackgroundTile * static_cast<float>(column),
                                          cameraStart.y + kBackgroundTile * static_cast<float>(row), 0.0F});
            WorldBuilder::AddSprite(tile, "Planets/Space",
                                    WorldBuilder::TileSize({kBackgroundTile, kBackgroundTile}),
                                    eSortingLayer::BACKGROUND);
            tile.AddComponent<Game3PlanetsParallax>().target = &followed;
        }
    }
}

// A child of the camera, so the stars stay in view as it moves; the negative depth offsets them
// from the camera's own plane.
ParticleSystem& AddStarParticles(GameObject& cameraObject) {
    GameObject& object = GameObject::Create("starParticles", &cameraObject);
    object.transform().SetLocalPosition({0.0F, 0.0F, -Game3PlanetsCamera::kDepth});
    auto& stars = object.AddComponent<ParticleSystem>();
    // Waits for the player's UpdateStarParticles, which decides when and how often the stars play.
    stars.playOnAwake = false;
    stars.duration = 3.0F;
    // Sixty stars in three bursts. The last, at 1.6 s, may live 3 s more, so a play is over after
    // about 4.6 s, well inside the player's shortest default wait of 15 s.
    stars.bursts = {{0.0F, 25}, {0.8F, 20}, {1.6F, 15}};
    stars.radius = 4.0F;
    stars.startLifetime = {1.5F, 3.0F};
    stars.startSpeed = {0.1F, 0.5F};
    stars.startSize = {0.15F, 0.4F};
    stars.startColor = Color::FromBytes(255, 244, 160);
    stars.endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    stars.sprite = "Planets/Twinkle";
    stars.sortingLayer = eSortingLayer::BACKGROUND;
    stars.sortingOrder = 5;
    return stars;
}

GameObject& AddCountdownDisplay() {
    GameObject& display = GameObject::Create("timer");
    // The planets find it by this tag; nothing else in the scene carries it.
    display.SetTag("Player");
    auto& ring = WorldBuilder::AddSprite(display, "Planets/TimerRing", {kTimerSide, kTimerSide},
                                         eSortingLayer::DEFAULT, -5);
    // Shows nothing until the first countdown.
    ring.fillAmount = 0.0F;
    return display;
}

std::shared_ptr<const AnimatorController> WalkController() {
    auto walk = std::make_shared<AnimationClip>("walk", true);
    // The closing key at 0.4 s repeats the first picture, which gives the second its full 0.2 s
    // before the loop starts again.
    walk->Picture("", {{0.0F, "Planets/Piggy1"},
                       {kWalkFrameSeconds, "Planets/Piggy2"},
                       {2.0F * kWalkFrameSeconds, "Planets/Piggy1"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("walk", walk);
    return controller;
}

Game3PlanetsPlayer& AddPlayer(Vector3 position) {
    GameObject& object = GameObject::Create("Game3PlanetsPlayer");
    object.transform().SetPosition(position);
    auto& body = object.AddComponent<Rigidbody2D>();
    // Dynamic, so that it meets the planets' static colliders; moved by the rules alone.
    body.SetGravityScale(0.0F);
    // Contacts can't tip the player over; its rotation is set by StandOn and the return after a
    // failed flight.
    body.SetFreezeRotation(true);
    // Half the box's height is 0.4, which leaves 0.05 between it and the surface at the standing
    // height of 0.45.
    object.AddComponent<BoxCollider2D>().SetSize(kPiggyBox);
    auto& walking = object.AddComponent<AudioSource>();
    walking.clip = AudioClip::Load("planets/walkingSound");
    walking.loop = true;
    // The player starts out walking, so its sound has to run before any contact starts it.
    walking.playOnAwake = true;
    auto& player = object.AddComponent<Game3PlanetsPlayer>();

    // Must stay the object's first child: the player takes the sprite to mirror from child 0.
    GameObject& piggy = GameObject::Create("piggy", &object);
    WorldBuilder::AddSprite(piggy, "Planets/Piggy1", kPiggySize, eSortingLayer::FRONT);
    WorldBuilder::AddAnimator(piggy, WalkController());
    if (LaunchOptions::Current().autoplay) object.AddComponent<Game3PlanetsAutoplay>();
    return player;
}

void AddHearts(Game3PlanetsPlayer& player, GameObject& hudBar) {
    // Addresses of the player's own fields, so that the loop can fill them in. Each ends up
    // pointing to the empty heart, with the full one as its child; their centres lie at 90, 200
    // and 310.
    GameObject** hearts[] = {&player.heart1, &player.heart2, &player.heart3};
    for (int index = 0; index < 3; ++index) {
        Image& empty = UiBuilder::AddPicture(
            fmt::format("heart{0}", index + 1), hudBar, "Minigames/HeartEmpty", {0.0F, 0.5F},
            {90.0F + 110.0F * static_cast<float>(index), -10.0F}, {kHeartSide, kHeartSide});
        UiBuilder::AddPicture("full", empty.gameObject(), "Minigames/HeartFull", UiBuilder::kCentre, {},
                              {kHeartSide, kHeartSide});
        *hearts[index] = &empty.gameObject();
    }
}

// The fractions of 820 scale the frame's proportions to the bar's width: 480 wide gives a frame
// about 70 high and a trough about 447 by 40.
void AddProgressBar(Game3PlanetsPlayer& player, GameObject& hudBar) {
    Image& frame = UiBuilder::AddPicture("progressBar", hudBar, "Minigames/ProgressBarFrame", {0.0F, 0.5F},
                                         {kBarLeft + kBarWidth * 0.5F, -10.0F},
                                         {kBarWidth, kBarWidth * 120.0F / 820.0F});
    frame.preserveAspect = false;
    // The trough inside the frame's rim holds the fill; its full width is the bar at 100 %.
    RectTransform& trough = UiBuilder::AddPanel("progressTrough", frame.gameObject(), UiBuilder::kCentre, {},
                                                {kBarWidth * 764.0F / 820.0F, kBarWidth * 68.0F / 820.0F});
    RectTransform& fill = UiBuilder::AddPanel("progressFill", trough.gameObject(), {0.0F, 0.5F}, {}, {});
    // With the pivot on the left edge, the fill grows to the right as its width rises from 0. The
    // position is set after the pivot, so that this edge sits at the trough's left end.
    fill.pivot = {0.0F, 0.5F};
    fill.sizeDelta = {0.0F, trough.sizeDelta.y};
    fill.SetAnchoredPosition({});
    auto& fillImage = fill.gameObject().AddComponent<Image>();
    fillImage.sprite = "Minigames/ProgressBarFill";
    fillImage.raycastTarget = false;
    // The player's progress bar code works through this pointer, so the fill must last as long as
    // the player uses it.
    player.progressFill = &fill;
}
}  // namespace

void Game3PlanetsScene::Build() {
    // A replay's planets must find this scene's display, not the one destroyed with the last.
    Game3PlanetsPlanet::timer = nullptr;
    GameObject& cameraObject = UiBuilder::AddCamera(kSpace);
    auto& camera = *cameraObject.GetComponent<Camera>();
    // The floor keeps the division below from zero when the camera has no usable aspect.
    const float aspect = std::max(camera.aspect(), 0.1F);
    // The orthographic size is half the view's height. An aspect of 0.5 gives a half height equal
    // to kViewWidth, which keeps the width at kViewWidth; on wide screens kLeastHalfHeight takes
    // over and more is seen at the sides.
    camera.orthographicSize = std::max(kViewWidth * 0.5F / aspect, kLeastHalfHeight);
    // Rests the camera for a planet at the origin, where the first one is placed below.
    const Vector3 cameraStart = Game3PlanetsCamera::RestingPosition({}, aspect);
    cameraObject.transform().SetPosition(cameraStart);
    cameraObject.AddComponent<Game3PlanetsCamera>();
    Game3PlanetsSoundManager::CreateWithContent();
    AddBackground(cameraObject.transform(), cameraStart);
    AddCountdownDisplay();

    GameObject::Instantiate(&Game3PlanetsTemplates::BuildPlanet, {}, {});
    // Directly above the first planet's centre at standing height, so the first downward ray meets
    // that planet and counts it as the first landing.
    Game3PlanetsPlayer& player =
        AddPlayer({0.0F, Game3PlanetsTemplates::kPlanetRadius + Game3PlanetsPlayer::kStandHeight, 0.0F});
    player.starParticles = &AddStarParticles(cameraObject);

    GameObject& canvas = UiBuilder::AddCanvas();
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    AddHearts(player, hudBar);
    AddProgressBar(player, hudBar);
    // The listener holds a reference to the player, so the button must not be pressed after the
    // player is gone.
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener([&player] { player.ShowPausePanel(); });
    player.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    player.endPanel = &MinigamePanels::BuildEndPanel(canvas, player.settings());
}
