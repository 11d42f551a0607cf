/*
 * Builds the minigames page: camera, canvas and background first, then the title row with the back
 * button, then the tiles. The tiles come from one table, and each tile's place is worked out from
 * its index, so a new table row adds a tile without other changes. A tile carries a
 * MinigamesButton that opens its scene, while the back button calls the page manager.
 */
#include "game/menus/MinigamesPageScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MinigamesButton.h"
#include "game/menus/MinigamesPageManager.h"
#include "game/scenenames/MinigameSceneNames.h"
#include "game/ui/UiBuilder.h"

namespace {
// The scene name is both the tile's object name and the scene it opens. The label is kept
// untranslated: N_ only marks it for translation, and _() translates it when the page is built.
struct MinigameEntry {
    std::string_view scene;
    const char* picture;
    const char* label;
};

constexpr MinigameEntry kMinigames[] = {
    {MinigameSceneNames::kRacing, "Minigames/ButtonRacing", N_("Racing")},
    {MinigameSceneNames::kMagician, "Minigames/ButtonMagician", N_("Magician")},
    {MinigameSceneNames::kPlanets, "Minigames/ButtonPlanets", N_("Planets")},
    {MinigameSceneNames::kJump, "Minigames/ButtonJump", N_("Jump")},
    {MinigameSceneNames::kTicTacToe, "Minigames/ButtonTicTacToe", N_("Four in a row")},
    {MinigameSceneNames::kAirHockey, "Minigames/ButtonAirHockey", N_("Air Hockey")},
};
// Rows stand 450 apart, so 110 units stay free under each tile for its label.
constexpr float kButtonSide = 340.0F;
}  // namespace

void MinigamesPageScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(150, 210, 245));
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "Minigames/Background";

    // Created before the back button, whose listener keeps a reference to it.
    auto& manager = GameObject::Create("MinigamesPageManager").AddComponent<MinigamesPageManager>();

    Image& plate = UiBuilder::AddPicture("titlePlate", canvas, "UI/LevelPlate", UiBuilder::kCentre,
                                         {60.0F, 740.0F}, {640.0F, 171.0F});
    UiBuilder::AddLabel("title", plate.gameObject(), _("Minigames"), 100, UiBuilder::kInk, {0.0F, 4.0F},
                        {580.0F, 140.0F});
    // Beside the title, where no tile or label comes, whatever the screen's height.
    UiBuilder::AddPicture("balloons", canvas, "Menu/Balloons", UiBuilder::kCentre, {460.0F, 750.0F},
                          {120.0F, 172.0F});
    Button& back = UiBuilder::AddButton("buttonBack", canvas, "UI/ButtonBack", UiBuilder::kCentre,
                                        {-420.0F, 740.0F}, {170.0F, 170.0F});
    back.onClick.AddListener([&manager] { manager.BackToMenu(); });

    int index = 0;
    for (const MinigameEntry& entry : kMinigames) {
        // Two tiles to a row, even indexes on the left. Index 3 gives row 1 on the right, at x 235
        // and y 390 - 450 = -60.
        const int row = index / 2;
        const float x = index % 2 == 0 ? -235.0F : 235.0F;
        const float y = 390.0F - 450.0F * static_cast<float>(row);
        Button& button = UiBuilder::AddButton(std::string(entry.scene), canvas, entry.picture,
                                              UiBuilder::kCentre, {x, y}, {kButtonSide, kButtonSide});
        button.gameObject().AddComponent<MinigamesButton>().targetScene = std::string(entry.scene);
        UiBuilder::AddLabel("label", button.gameObject(), _(entry.label), 64, UiBuilder::kInk,
                            {0.0F, -205.0F}, {440.0F, 80.0F});
        ++index;
    }
}
