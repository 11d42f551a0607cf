/*
 * Lays out the minigames page: a title, a back button and a two-column grid with one button for
 * each row of a table. The loop takes everything that differs between games from that table, so
 * adding a game there adds its button. Going back runs through the page manager, while each game
 * button carries the name of its own target scene.
 */
#include "game/scenes/MinigamesPageScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MinigamesButton.h"
#include "game/menus/MinigamesPageManager.h"
#include "game/scenes/SceneUi.h"

namespace {
// The scene name is used twice, as the button object's name and as the scene it opens.
struct MinigameEntry {
    const char* scene;
    const char* picture;
    const char* label;
};

// Order here is order on screen, left to right and then down.
constexpr MinigameEntry kMinigames[] = {
    {"Game1RacingScene", "Minigames/ButtonRacing", "Racing"},
    {"Game2MagicianScene", "Minigames/ButtonMagician", "Magician"},
    {"Game3PlanetsScene", "Minigames/ButtonPlanets", "Planets"},
    {"Game4JumpScene", "Minigames/ButtonJump", "Jump"},
    {"Game5TicTacToeScene", "Minigames/ButtonTicTacToe", "Tic-Tac-Toe"},
    {"Game6AirHockeyScene", "Minigames/ButtonAirHockey", "Air Hockey"},
};
constexpr float kButtonSide = 340.0F;
}  // namespace

void MinigamesPageScene::Build() {
    SceneUi::AddCamera(Color::FromBytes(150, 210, 245));
    GameObject& canvas = SceneUi::AddCanvas();
    SceneUi::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "Minigames/Background";

    auto& manager = GameObject::Create("MinigamesPageManager").AddComponent<MinigamesPageManager>();

    Image& plate = SceneUi::AddPicture("titlePlate", canvas, "UI/LevelPlate", SceneUi::kCentre,
                                       {60.0F, 740.0F}, {640.0F, 171.0F});
    SceneUi::AddLabel("title", plate.gameObject(), "Minigames", 100, SceneUi::kInk, {0.0F, 4.0F},
                      {580.0F, 140.0F});
    Button& back = SceneUi::AddButton("buttonBack", canvas, "UI/ButtonBack", SceneUi::kCentre,
                                      {-420.0F, 740.0F}, {170.0F, 170.0F});
    // The manager is created before this button because the listener holds a reference to it.
    back.onClick.AddListener([&manager] { manager.BackToMenu(); });

    int index = 0;
    for (const MinigameEntry& entry : kMinigames) {
        // Index 3 falls in row 1, right column: x = 235, y = 390 - 450 = -60. Six games fill rows
        // at 390, -60 and -510; a seventh would land at -960.
        const int row = index / 2;
        const float x = index % 2 == 0 ? -235.0F : 235.0F;
        const float y = 390.0F - 450.0F * static_cast<float>(row);
        Button& button = SceneUi::AddButton(entry.scene, canvas, entry.picture, SceneUi::kCentre, {x, y},
                                            {kButtonSide, kButtonSide});
        button.gameObject().AddComponent<MinigamesButton>().targetScene = entry.scene;
        // Half the button is 170, so the label's centre lies 35 below its lower edge, in the 110
        // units left between rows.
        SceneUi::AddLabel("label", button.gameObject(), entry.label, 64, SceneUi::kInk, {0.0F, -205.0F},
                          {440.0F, 80.0F});
        ++index;
    }
}
