/*
 * Makes small interface pieces and puts two full-screen panels together from them. Images and
 * labels start from CreateRect, and a button starts from an image, so a change in a lower helper
 * reaches everything built on it. Each panel is a dark cover holding a board, and the component
 * that runs it (LevelEnd or PausePanel) is given pointers to the board's parts. Panels are wired
 * completely before their active state is set.
 */
#include "game/scenes/MazeUi.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/maze/LevelEnd.h"
#include "game/maze/PausePanel.h"

#include <memory>

namespace {
constexpr Color kCover{0.0F, 0.0F, 0.0F, 0.55F};
constexpr float kButtonSize = 210.0F;
constexpr float kStarSize = 230.0F;
// Both panels get this whole array, so an index means the same theme in each; entry 0 is the
// picture a banner shows until another is set.
const std::array<std::string, 3> kBanners{"UI/BannerClassic", "UI/BannerEnemies", "UI/BannerTraps"};

// Anchored to the board's top edge, so the same helper fits boards of different heights; a
// negative y moves the banner down.
Image& CreateBanner(GameObject& board, float y) {
    Image& banner = MazeUi::CreateImage("banner", board, kBanners[0], {{0.5F, 1.0F}, {0, y}, {900, 234}});
    MazeUi::CreateLabel("bannerText", banner.gameObject(), {{0.5F, 0.5F}, {0, 10}, {800, 150}}, 84).color =
        Color::White();
    return banner;
}

// The board slides up into the middle as the rating is given; the stars fly in on their
// own, one per fanfare pair.
std::shared_ptr<const AnimatorController> CompletePanelController() {
    // The clips find the board by its object name, "CompletePanel", so renaming it there would
    // leave it unanimated. At y = -1600 a board 1147 tall has its top near -1026, just below the
    // canvas edge at -960.
    auto waiting = std::make_shared<AnimationClip>("Waiting");
    waiting->Position("CompletePanel", {{0.0F, {0, -1600, 0}}});
    auto slideIn = std::make_shared<AnimationClip>("SlideIn");
    // The board overshoots to -10 and settles at -40, the position it is also built with; change
    // both together, or it comes to rest somewhere else.
    slideIn->Position("CompletePanel", {{0.0F, {0, -1600, 0}}, {0.35F, {0, -10, 0}}, {0.45F, {0, -40, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Waiting", waiting).AddState("SlideIn", slideIn);
    // The star count makes no difference to the board: all three triggers play the same slide.
    // They lead out of Waiting only, so a later trigger does not start it again.
    for (const char* trigger : {"1star", "2star", "3star"}) {
        controller->AddTrigger(trigger).OnTrigger("Waiting", trigger, "SlideIn");
    }
    return controller;
}

// The full star lies exactly over its empty slot, as its child. The full one is returned, so
// hiding or moving it leaves the empty outline in place.
GameObject& CreateStar(const std::string& name, GameObject& board, Vector2 position) {
    Image& slot = MazeUi::CreateImage(name + "Slot", board, "UI/StarEmpty",
                                      {{0.5F, 0.5F}, position, {kStarSize, kStarSize}});
    return MazeUi::CreateImage(name, slot.gameObject(), "UI/StarFull",
                               {{0.5F, 0.5F}, {0, 0}, {kStarSize, kStarSize}})
        .gameObject();
}
}  // namespace

GameObject& MazeUi::CreateRect(const std::string& name, GameObject& parent, Placement placement) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the size itself; if they were apart, it would
    // be added to the span between them.
    rect.anchorMin = placement.anchor;
    rect.anchorMax = placement.anchor;
    rect.sizeDelta = placement.size;
    rect.SetAnchoredPosition(placement.position);
    return object;
}

GameObject& MazeUi::CreateStretched(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.StretchToParent();
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Image& MazeUi::CreateImage(const std::string& name, GameObject& parent, std::string sprite,
                           Placement placement) {
    auto& image = CreateRect(name, parent, placement).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // Plain pictures let touches through, so artwork lying over a button does not block it.
    image.raycastTarget = false;
    return image;
}

Text& MazeUi::CreateLabel(const std::string& name, GameObject& parent, Placement placement, int fontSize) {
    auto& label = CreateRect(name, parent, placement).AddComponent<Text>();
    label.fontSize = fontSize;
    // Ink is the default colour; a caller that wants another one, as the banner does, sets it
    // afterwards.
    label.color = kInk;
    label.wrap = false;
    return label;
}

Button& MazeUi::CreateButton(const std::string& name, GameObject& parent, std::string sprite,
                             Placement placement) {
    Image& image = CreateImage(name, parent, std::move(sprite), placement);
    // CreateImage has just switched this off, and without it the button would receive no touches.
    image.raycastTarget = true;
    return image.gameObject().AddComponent<Button>();
}

GameObject& MazeUi::BuildCompletedScreen(GameObject& canvas, bool shown) {
    GameObject& screen = CreateStretched("completedScreen", canvas);
    // The cover gets its Image directly, so CreateImage's raycastTarget = false does not apply to
    // it.
    screen.AddComponent<Image>().color = kCover;
    Image& board =
        CreateImage("CompletePanel", screen, "UI/CompletePanel", {{0.5F, 0.5F}, {0, -40}, {860, 1147}});
    GameObject& panel = board.gameObject();
    auto& animator = screen.AddComponent<Animator>();
    animator.SetController(CompletePanelController());
    // Running on real time keeps the slide going even while game time stands still.
    animator.SetRealTime(true);
    auto& levelEnd = screen.AddComponent<LevelEnd>();
    levelEnd.bannerSprites = kBanners;
    levelEnd.banner = &CreateBanner(panel, -40);
    levelEnd.starLeft = &CreateStar("starLeft", panel, {-250, 130});
    levelEnd.starMiddle = &CreateStar("starMiddle", panel, {0, 190});
    levelEnd.starRight = &CreateStar("starRight", panel, {250, 130});
    levelEnd.buttonMenu = &CreateButton("buttonMenu", panel, "UI/ButtonMenu",
                                        {{0.5F, 0.5F}, {-250, -300}, {kButtonSize, kButtonSize}});
    levelEnd.buttonReplay = &CreateButton("buttonReplay", panel, "UI/ButtonReplay",
                                          {{0.5F, 0.5F}, {0, -300}, {kButtonSize, kButtonSize}});
    levelEnd.buttonNextLevel = &CreateButton("buttonNextLevel", panel, "UI/ButtonNext",
                                             {{0.5F, 0.5F}, {250, -300}, {kButtonSize, kButtonSize}});
    // If moves.txt cannot be loaded, LevelEnd gets an empty text and the panel is still built.
    levelEnd.movesTextAsset = Resources::LoadText("moves.txt").value_or("");
    screen.SetActive(shown);
    return screen;
}

GameObject& MazeUi::BuildPausedScreen(GameObject& canvas) {
    GameObject& screen = CreateStretched("pausedScreen", canvas);
    screen.AddComponent<Image>().color = kCover;
    Image& board = CreateImage("PausePanel", screen, "UI/PausePanel", {{0.5F, 0.5F}, {0, -40}, {860, 860}});
    GameObject& panel = board.gameObject();
    // PausePanel sits on the board, one level below the returned screen, whereas LevelEnd sits on
    // the screen itself; a lookup has to start from the right object.
    auto& pausePanel = panel.AddComponent<PausePanel>();
    pausePanel.bannerSprites = kBanners;
    pausePanel.banner = &CreateBanner(panel, -20);
    pausePanel.buttonContinue =
        &CreateButton("buttonContinue", panel, "UI/ButtonContinue", {{0.5F, 0.5F}, {-170, -60}, {260, 260}});
    pausePanel.buttonMenu =
        &CreateButton("buttonMenu", panel, "UI/ButtonMenu", {{0.5F, 0.5F}, {170, -60}, {260, 260}});
    screen.SetActive(false);
    return screen;
}
