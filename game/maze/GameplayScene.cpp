/*
 * Puts together the objects of the maze level and wires them to one GameplayManager. The manager
 * is created early because the later steps write into it: the top display sets its level label,
 * and the panel builders supply its completed and paused screens. The pause button reaches back to
 * it through a listener. An autoplay object joins only when the launch options ask for it.
 */
#include "game/maze/GameplayScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/maze/CameraController.h"
#include "game/maze/GameplayManager.h"
#include "game/maze/MazeAutoplay.h"
#include "game/maze/MazePanels.h"
#include "game/maze/PointerHelper.h"
#include "game/services/PreferenceKeys.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <memory>

namespace {
constexpr float kCameraDepth = -10.0F;
// The background sits behind everything the camera draws.
constexpr float kBackgroundDistance = 20.0F;

GameObject& BuildCamera() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, kCameraDepth});
    cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraController>();
    // As a child of the camera the background moves along with it. Its local distance of 20 from a
    // camera at depth -10 puts it at world depth 10, behind the maze at 0.
    GameObject& background = GameObject::Create("Background", &cameraObject);
    background.transform().SetLocalPosition({0, 0, kBackgroundDistance});
    WorldBuilder::AddSprite(background, "UI/" + Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic"),
                            {11.25F, 20.0F}, eSortingLayer::BACKGROUND);
    return cameraObject;
}

void BuildTopHud(GameObject& canvas, GameplayManager& manager) {
    GameObject& hud = UiBuilder::AddTopHud(canvas, 320.0F);
    Image& plate =
        UiBuilder::AddPicture("LevelPlate", hud, "UI/LevelPlate", {0.5F, 1.0F}, {0, -150}, {480, 128});
    manager.levelText =
        &UiBuilder::AddLabel("levelText", plate.gameObject(), "", 72, UiBuilder::kInk, {0, 4}, {440, 110});
    manager.levelText->wrap = false;
    Button& pause =
        UiBuilder::AddButton("PauseButton", hud, "UI/ButtonPause", {1.0F, 1.0F}, {-130, -150}, {180, 180});
    // The listener holds a reference to the manager, so the manager has to live as long as the
    // button can be pressed.
    pause.onClick.AddListener([&manager] { manager.TogglePausedScreen(); });
}

// The hand presses down on the pig and lifts, again and again.
std::shared_ptr<const AnimatorController> PointerController() {
    auto rest = std::make_shared<AnimationClip>("Rest");
    auto tap = std::make_shared<AnimationClip>("Tap", true);
    tap->Scale("", {{0.0F, Vector3::One()}, {0.3F, {0.85F, 0.85F, 1.0F}}, {0.6F, Vector3::One()}});
    auto controller = std::make_shared<AnimatorController>();
    // Rest has no keys, so the hand keeps its size until "Animate" is triggered. No transition
    // leads back from Tap.
    controller->AddState("Rest", rest)
        .AddState("Tap", tap)
        .AddTrigger("Animate")
        .OnTrigger("Rest", "Animate", "Tap");
    return controller;
}

// The pivot is counted from the bottom left while the fingertip is measured from the top, hence
// the flipped height: (61, 28) of 200 becomes (0.305, 0.86).
void BuildPointer(GameObject& canvas) {
    Image& hand = UiBuilder::AddPicture("PointerHelper", canvas, "UI/PointerHand", UiBuilder::kCentre, {0, 0},
                                        {200, 200});
    // The fingertip, at (61, 28) of the picture from its top left, lands on the pig.
    hand.gameObject().GetComponent<RectTransform>()->pivot = {61.0F / 200.0F, 1.0F - 28.0F / 200.0F};
    // The hand starts invisible, and it lets touches through so that it never takes a swipe or a
    // press meant for what lies under it.
    auto& group = hand.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.0F;
    group.blocksRaycasts = false;
    WorldBuilder::AddAnimator(hand.gameObject(), PointerController());
    hand.gameObject().AddComponent<PointerHelper>();
}

void AddAutoplay(GameplayManager* manager) {
    if (!LaunchOptions::Current().autoplay) return;
    GameObject::Create("MazeAutoplay").AddComponent<MazeAutoplay>().gameplayManager = manager;
}
}  // namespace

void GameplayScene::Build() {
    BuildCamera();
    GameObject& canvas = UiBuilder::AddCanvas();
    GameObject& managerObject = GameObject::Create("GameplayManager");
    auto& manager = managerObject.AddComponent<GameplayManager>();
    BuildTopHud(canvas, manager);
    BuildPointer(canvas);
    // Both panels need the canvas and the manager, so they are built after them.
    manager.completedScreen = &MazePanels::BuildCompletedScreen(canvas, false);
    manager.pausedScreen = &MazePanels::BuildPausedScreen(canvas);
    AddAutoplay(&manager);
}
