/*
 * Lays out the four-in-a-row screen in code and gives the match controller pointers to the pieces
 * it drives. Build makes the sounds and the canvas, then the controller, and fills the
 * controller's lists and pointers as each widget appears. The helpers above it add the turn rings,
 * the squares and the rules panel. Taps on the pause and close buttons come back through listeners
 * that hold the controller by reference, so it must live as long as those buttons. The squares get
 * no listener here; the controller receives them as an ordered list.
 */
#include "game/minigames/tictactoe/Game5TicTacToeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/ui/UiBuilder.h"

#include <fmt/format.h>

#include <string>

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
constexpr float kBoardSide = 1000.0F;
// The board picture's sockets: 176 units wide, 186 apart, the grid 4 units below centre.
constexpr float kSquareSide = 176.0F;
// Five squares span 4 × 186 + 176 = 920 units, leaving 40 on either side of the 1000-unit board
// and 10 between neighbours.
constexpr float kSquarePitch = 186.0F;
constexpr float kGridOffsetY = -4.0F;
// Zero alpha keeps a picture's place and size while nothing of it is seen, until its colour is
// changed.
constexpr Color kHidden{1.0F, 1.0F, 1.0F, 0.0F};

// The turn row stands just above the board, low enough that the heads-up bar pushed down by
// a banner never reaches the computer's ring.
constexpr float kBoardY = -240.0F;
// The board's top edge is at -240 + 500 = 260 and a ring's lower edge at 420 - 130 = 290, so 30
// units stay free between them.
constexpr float kTurnRowY = 420.0F;
constexpr float kRingSide = 260.0F;

// The group sits on the ring's own object, so a picture parented to the ring, as Build does with
// the enemy's, comes under the same group.
CanvasGroup& AddTurnIndicator(const char* name, GameObject& canvas, const char* ring, float x) {
    Image& indicator =
        UiBuilder::AddPicture(name, canvas, ring, kCentre, {x, kTurnRowY}, {kRingSide, kRingSide});
    indicator.raycastTarget = false;
    return indicator.gameObject().AddComponent<CanvasGroup>();
}

// Consecutive indexes run down a column: index 7 gives x = 1, y = 2 and lands at (-186, -4), left
// of the middle square.
void AddSquares(Game5TicTacToeBoard& controller, GameObject& boardPicture) {
    for (int index = 0; index < Game5TicTacToeBoard::kSquareCount; ++index) {
        const int x = index / Board::Side;
        const int y = index % Board::Side;
        // Subtracting 2 puts the middle column and row at zero, which fits a side of 5 only. The
        // row is subtracted because rows count downwards while y grows upwards.
        const Vector2 position{kSquarePitch * static_cast<float>(x - 2),
                               kGridOffsetY - kSquarePitch * static_cast<float>(y - 2)};
        Button& square =
            UiBuilder::AddButton(fmt::format("Square{0}", index), boardPicture, "TicTacToe/Square", kCentre,
                                 position, {kSquareSide, kSquareSide});
        // The controller finds the piece as the square's last child, so anything else added to the
        // square must come before it.
        Image& piece = UiBuilder::AddPicture("piece", square.gameObject(), "", kCentre, {}, {150.0F, 150.0F});
        piece.color = kHidden;
        // The piece covers most of its button; as a raycast target it would take the taps meant
        // for the square.
        piece.raycastTarget = false;
        // The list position must equal 5x + y, so the squares have to be added in loop order.
        controller.allBoardSquares.push_back(&square);
    }
}

// Content and close button are siblings with a group each, so the controller can fade them
// separately.
void AddRulesPanel(Game5TicTacToeBoard& controller, GameObject& canvas) {
    Image& backdrop = UiBuilder::AddFullScreen("HelpPanel", canvas).gameObject().AddComponent<Image>();
    backdrop.sprite = "TicTacToe/RulesBackdrop";
    backdrop.color = kHidden;
    GameObject& panel = backdrop.gameObject();

    Image& content = UiBuilder::AddPicture("HelpPanelImage", panel, "TicTacToe/RulesPanel", kCentre,
                                           {0.0F, 40.0F}, {900.0F, 1200.0F});
    auto& contentGroup = content.gameObject().AddComponent<CanvasGroup>();
    contentGroup.alpha = 0.0F;
    UiBuilder::AddLabel("rulesTitle", content.gameObject(), _("Four in a row!"), 96, UiBuilder::kInk,
                        {0.0F, -175.0F}, {780.0F, 120.0F});
    UiBuilder::AddLabel(
        "rulesText", content.gameObject(),
        _("Tap a square to place your piggy.\nFour piggies in a line win:\nacross, down or slanted!"), 58,
        UiBuilder::kInk, {0.0F, -355.0F}, {760.0F, 250.0F});

    // The content's lower edge is at 40 - 600 = -560, so the button, centred at -565, straddles
    // it.
    Button& close = UiBuilder::AddButton("HelpPanelClose", panel, "UI/ButtonContinue", kCentre,
                                         {0.0F, -565.0F}, {220.0F, 220.0F});
    auto& closeGroup = close.gameObject().AddComponent<CanvasGroup>();
    closeGroup.alpha = 0.0F;
    close.onClick.AddListener([&controller] { controller.CloseHelpPanel(); });

    controller.HelpPanel = &backdrop;
    controller.HelpPanelImage = &contentGroup;
    controller.HelpPanelClose = &closeGroup;
    // Activating the panel is not enough to show it: the backdrop and both groups also start at
    // zero alpha.
    panel.SetActive(false);
}
}  // namespace

void Game5TicTacToeScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(255, 214, 226));
    Game5TicTacToeSoundManager::CreateWithContent();
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddFullScreen("background", canvas).gameObject().AddComponent<Image>().sprite =
        "TicTacToe/Background";

    auto& controller = GameObject::Create("Game5TicTacToeBoard").AddComponent<Game5TicTacToeBoard>();
    controller.playerSprites = {"TicTacToe/PiggyPiece", "TicTacToe/PiggyPieceHappy",
                                "TicTacToe/PiggyPieceSad"};
    controller.enemySprites = {"TicTacToe/EnemyWolf", "TicTacToe/EnemyBat", "TicTacToe/EnemyTroll",
                               "TicTacToe/EnemyDragon"};
    // Paired with enemySprites by position: index 2 is the troll in both. A new enemy needs an
    // entry in each list, at the same place.
    controller.drawSprites = {"TicTacToe/DrawWolf", "TicTacToe/DrawBat", "TicTacToe/DrawTroll",
                              "TicTacToe/DrawDragon"};
    controller.winSquareSprite = "TicTacToe/SquareWin";

    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener(
        [&controller] { controller.ShowPausePanel(); });

    // Rings centred at ±260 reach inwards to ±130, clear of the 200-unit label between them, which
    // ends at ±100.
    controller.turnPiggy = &AddTurnIndicator("turnPiggy", canvas, "TicTacToe/TurnPiggy", -260.0F);
    controller.turnEnemy = &AddTurnIndicator("turnEnemy", canvas, "TicTacToe/TurnEnemy", 260.0F);
    Image& enemy = UiBuilder::AddPicture("enemyButtonImage", controller.turnEnemy->gameObject(), "", kCentre,
                                         {}, {182.0F, 182.0F});
    enemy.raycastTarget = false;
    controller.enemyButtonImage = &enemy;
    UiBuilder::AddLabel("versus", canvas, _("VS"), 110, UiBuilder::kInk, {0.0F, kTurnRowY}, {200.0F, 140.0F});

    Image& boardPicture = UiBuilder::AddPicture("board", canvas, "TicTacToe/Board", kCentre, {0.0F, kBoardY},
                                                {kBoardSide, kBoardSide});
    AddSquares(controller, boardPicture.gameObject());

    AddRulesPanel(controller, canvas);
    controller.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    controller.endPanel = &MinigamePanels::BuildEndPanel(canvas, controller.settings());
}
