/*
 * Builds the level-complete and the pause panel as a dimming cover with a board on it, and hands
 * the created pictures and buttons to the behaviour that runs the panel. LevelEnd sits on the
 * cover beside the animator that slides its board in, while PausePanel sits on the board itself.
 * Both panels take their banner from the same helper and picture list. The behaviours' fields are
 * filled before the screen's active state is set at the end.
 */
#include "game/maze/MazePanels.h"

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
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <memory>

namespace {
constexpr Color kCover{0.0F, 0.0F, 0.0F, 0.55F};
constexpr float kButtonSize = 210.0F;
constexpr float kStarSize = 230.0F;
// The order is the theme index with which PausePanel::OnStart picks its picture: Classic, Enemies,
// Traps.
const std::array<std::string, 3> kBanners{"UI/BannerClassic", "UI/BannerEnemies", "UI/BannerTraps"};

// The first picture and the empty label only hold the place. PausePanel::OnStart sets the theme's
// picture and writes the level into the first Text it finds below the banner.
Image& CreateBanner(GameObject& board, float y) {
    Image& banner = UiBuilder::AddPicture("banner", board, kBanners[0], {0.5F, 1.0F}, {0, y}, {900, 234});
    UiBuilder::AddLabel("bannerText", banner.gameObject(), "", 84, Color::White(), {0, 10}, {800, 150}).wrap =
        false;
    return banner;
}

// The board slides up into the middle as the rating is given; the stars fly in on their
// own, one per fanfare pair.
std::shared_ptr<const AnimatorController> CompletePanelController() {
    // The board is 1147 high, so at -1600 its top edge is near -1026, below the lower edge of the
    // 1920-high canvas at -960.
    auto waiting = WorldBuilder::Hold("Waiting", "CompletePanel", {0, -1600, 0});
    auto slideIn = std::make_shared<AnimationClip>("SlideIn");
    // Rises a little too far, to -10, and settles at -40. The last key must match the board's
    // position in BuildCompletedScreen, and the path must match the board's name.
    slideIn->Position("CompletePanel", {{0.0F, {0, -1600, 0}}, {0.35F, {0, -10, 0}}, {0.45F, {0, -40, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Waiting", waiting).AddState("SlideIn", slideIn);
    // Each rating has its own trigger, but all three start the same slide.
    for (const char* trigger : {"1star", "2star", "3star"}) {
        controller->AddTrigger(trigger).OnTrigger("Waiting", trigger, "SlideIn");
    }
    return controller;
}

// The full star is a child of its empty slot and is the object returned, so switching it off
// leaves the empty star in view.
GameObject& CreateStar(const std::string& name, GameObject& board, Vector2 position) {
    Image& slot = UiBuilder::AddPicture(name + "Slot", board, "UI/StarEmpty", {0.5F, 0.5F}, position,
                                        {kStarSize, kStarSize});
    return UiBuilder::AddPicture(name, slot.gameObject(), "UI/StarFull", {0.5F, 0.5F}, {0, 0},
                                 {kStarSize, kStarSize})
        .gameObject();
}
}  // namespace

GameObject& MazePanels::BuildCompletedScreen(GameObject& canvas, bool shown) {
    GameObject& screen = UiBuilder::AddCover("completedScreen", &canvas, kCover).gameObject();
    Image& board = UiBuilder::AddPicture("CompletePanel", screen, "UI/CompletePanel", {0.5F, 0.5F}, {0, -40},
                                         {860, 1147});
    GameObject& panel = board.gameObject();
    // Game time is frozen under this panel, so the slide has to run on real time.
    WorldBuilder::AddAnimator(screen, CompletePanelController()).SetRealTime(true);
    auto& levelEnd = screen.AddComponent<LevelEnd>();
    levelEnd.bannerSprites = kBanners;
    levelEnd.banner = &CreateBanner(panel, -40);
    levelEnd.starLeft = &CreateStar("starLeft", panel, {-250, 130});
    levelEnd.starMiddle = &CreateStar("starMiddle", panel, {0, 190});
    levelEnd.starRight = &CreateStar("starRight", panel, {250, 130});
    levelEnd.buttonMenu = &UiBuilder::AddButton("buttonMenu", panel, "UI/ButtonMenu", {0.5F, 0.5F},
                                                {-250, -300}, {kButtonSize, kButtonSize});
    levelEnd.buttonReplay = &UiBuilder::AddButton("buttonReplay", panel, "UI/ButtonReplay", {0.5F, 0.5F},
                                                  {0, -300}, {kButtonSize, kButtonSize});
    levelEnd.buttonNextLevel = &UiBuilder::AddButton("buttonNextLevel", panel, "UI/ButtonNext", {0.5F, 0.5F},
                                                     {250, -300}, {kButtonSize, kButtonSize});
    // If the text cannot be loaded, LevelEnd gets an empty string and the panel is still built.
    levelEnd.movesTextAsset = Resources::LoadText("moves.txt").value_or("");
    screen.SetActive(shown);
    return screen;
}

GameObject& MazePanels::BuildPausedScreen(GameObject& canvas) {
    GameObject& screen = UiBuilder::AddCover("pausedScreen", &canvas, kCover).gameObject();
    Image& board =
        UiBuilder::AddPicture("PausePanel", screen, "UI/PausePanel", {0.5F, 0.5F}, {0, -40}, {860, 860});
    GameObject& panel = board.gameObject();
    // PausePanel closes itself by switching off its parent, so the board has to stay a direct
    // child of the cover.
    auto& pausePanel = panel.AddComponent<PausePanel>();
    pausePanel.bannerSprites = kBanners;
    pausePanel.banner = &CreateBanner(panel, -20);
    pausePanel.buttonContinue = &UiBuilder::AddButton("buttonContinue", panel, "UI/ButtonContinue",
                                                      {0.5F, 0.5F}, {-170, -60}, {260, 260});
    pausePanel.buttonMenu =
        &UiBuilder::AddButton("buttonMenu", panel, "UI/ButtonMenu", {0.5F, 0.5F}, {170, -60}, {260, 260});
    screen.SetActive(false);
    return screen;
}
