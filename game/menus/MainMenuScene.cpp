/*
 * Builds the main menu's objects in code and hands their pointers to two components. MenuManager
 * gets the buttons, the parental gate and the animation; MenuLandingAnimation gets the objects it
 * moves. The positions given here are the resting places, since the animation reads them when it
 * starts and brings each object back to them. Kiosk mode changes the bottom row of buttons and
 * what the animation receives.
 */
#include "game/menus/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuLandingAnimation.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGatePanel.h"
#include "game/menus/RateButtonIOS.h"
#include "game/menus/ScreenshotUtility.h"
#include "game/ui/UiBuilder.h"

#include <string>

namespace {
constexpr Vector2 kCentre{0.5F, 0.5F};
constexpr Vector2 kThemeButtonSize{820.0F, 273.0F};
constexpr Vector2 kRoundButtonSize{190.0F, 190.0F};

// difficulty: 1 easy to 3 hard.
Button& AddThemeButton(GameObject& canvas, const char* name, const char* theme, float y, int difficulty) {
    // `theme` serves both as the label and as the end of the picture's path: "Traps" shows
    // "Menu/ButtonTraps" with the text Traps. Renaming a theme here therefore needs a picture of
    // the same name.
    Button& button = UiBuilder::AddButton(name, canvas, std::string("Menu/Button") + theme, kCentre,
                                          {0.0F, y}, kThemeButtonSize);
    // The label sits in the plain part of the picture, right of its window.
    UiBuilder::AddLabel("label", button.gameObject(), theme, 96, UiBuilder::kInk, {122.0F, 23.0F},
                        {480.0F, 140.0F});
    // Rising bars below the label: how hard the world is, not stars already earned.
    UiBuilder::AddPicture("difficulty", button.gameObject(), "Menu/Difficulty" + std::to_string(difficulty),
                          kCentre, {228.0F, -68.0F}, {190.0F, 76.0F})
        .raycastTarget = false;
    return button;
}

// The pig is a child of the balloons, so moving the returned object during the landing and the
// bobbing carries both.
GameObject& AddBalloonPig(GameObject& canvas) {
    Image& balloons = UiBuilder::AddPicture("balloonPig", canvas, "Menu/Balloons", kCentre, {390.0F, 735.0F},
                                            {170.0F, 244.0F});
    // The pig holds the strings where they meet, at the balloons' bottom centre.
    UiBuilder::AddPicture("landingPig", balloons.gameObject(), "Menu/LandingPig", kCentre, {0.0F, -170.0F},
                          {125.0F, 125.0F});
    return balloons.gameObject();
}

}  // namespace

void MainMenuScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(142, 214, 240));
    GameObject::Create("ScreenshotUtility").AddComponent<ScreenshotUtility>();

    GameObject& canvas = UiBuilder::AddCanvas();
    auto& background = UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>();
    background.sprite = "Menu/MainMenuBackground";

    // The picture keeps room above the cloud for its round top; the label sits on the body.
    Image& title = UiBuilder::AddPicture("titleBoard", canvas, "Menu/TitleBoard", kCentre, {-90.0F, 557.0F},
                                         {760.0F, 355.0F});
    UiBuilder::AddLabel("title", title.gameObject(), "Snoutabout", 118, UiBuilder::kInk, {0.0F, -27.0F},
                        {660.0F, 180.0F});
    GameObject& balloonPig = AddBalloonPig(canvas);

    auto& menu = GameObject::Create("MenuManager").AddComponent<MenuManager>();
    menu.gameObject().SetTag("MenuManager");
    // The three centres lie 300 apart and each button is 273 high, which leaves a gap of 27
    // between them.
    menu.buttonEasy = &AddThemeButton(canvas, "buttonEasy", "Classic", 130.0F, 1);
    menu.buttonMedium = &AddThemeButton(canvas, "buttonMedium", "Enemies", -170.0F, 2);
    menu.buttonHard = &AddThemeButton(canvas, "buttonHard", "Traps", -470.0F, 3);

    const float roundY = -780.0F;
    // A kiosk shows no way out of the game: no store page, no other apps; the two buttons
    // left close up in the middle.
    const bool linksOut = !LaunchOptions::Current().kiosk;
    // With links the row is centred at -345, -115, 115 and 345. In a kiosk `inner` is 0, so the
    // first two buttons move to -115 and 115.
    const float inner = linksOut ? 115.0F : 0.0F;
    menu.buttonMinigames = &UiBuilder::AddButton("buttonMinigames", canvas, "Menu/ButtonMinigames", kCentre,
                                                 {-115.0F - 2.0F * inner, roundY}, kRoundButtonSize);
    menu.buttonInfo = &UiBuilder::AddButton("buttonInfo", canvas, "Menu/ButtonInfo", kCentre,
                                            {115.0F - 2.0F * inner, roundY}, kRoundButtonSize);
    // This button and the next are created in a kiosk too and switched off further down, so the
    // menu's pointers to them are set in either case. The info button then takes the place of this
    // one.
    menu.buttonRate = &UiBuilder::AddButton("buttonRate", canvas, "Menu/ButtonRate", kCentre,
                                            {115.0F, roundY}, kRoundButtonSize);
    menu.buttonRate->gameObject().AddComponent<RateButtonIOS>();
    menu.buttonMoreApps = &UiBuilder::AddButton("buttonMoreApps", canvas, "Menu/ButtonMoreApps", kCentre,
                                                {345.0F, roundY}, kRoundButtonSize);

    auto& landing = canvas.AddComponent<MenuLandingAnimation>();
    landing.titleBoard = &title.gameObject();
    landing.balloonPig = &balloonPig;
    // The order is the order of appearance: the buttons pop in at 1.1, 1.3 and 1.5 seconds after
    // the animation is triggered.
    landing.themeButtons = {&menu.buttonEasy->gameObject(), &menu.buttonMedium->gameObject(),
                            &menu.buttonHard->gameObject()};
    landing.roundButtons = {&menu.buttonMinigames->gameObject(), &menu.buttonInfo->gameObject()};
    // The round buttons pop in together, so their order in the list does not show. In a kiosk the
    // list holds just the two that stay visible.
    if (linksOut) {
        landing.roundButtons.push_back(&menu.buttonRate->gameObject());
        landing.roundButtons.push_back(&menu.buttonMoreApps->gameObject());
    } else {
        menu.buttonRate->gameObject().SetActive(false);
        menu.buttonMoreApps->gameObject().SetActive(false);
    }
    // The sparkles also appear in list order, at 3.0, 3.12 and 3.24 seconds, so swapping entries
    // changes which one lights up first.
    for (const auto& [name, position] :
         {std::pair{"sparkle1", Vector2{-460.0F, 420.0F}}, std::pair{"sparkle2", Vector2{250.0F, 700.0F}},
          std::pair{"sparkle3", Vector2{470.0F, 330.0F}}}) {
        landing.sparkles.push_back(
            &UiBuilder::AddPicture(name, canvas, "Menu/Sparkle", kCentre, position, {80.0F, 80.0F})
                 .gameObject());
    }
    // The menu holds the animation as its animator; the landing runs when the trigger "Animate" is
    // set on it, and without that the objects simply stay at the places given above.
    menu.canvasAnimator = &landing;
    menu.parentalGate = &ParentalGatePanel::Build(canvas).gameObject();
}
