#pragma once

#include "engine/core/ClassWide.h"
#include "game/minigames/frame/MinigameFrame.h"
#include "game/minigames/tictactoe/Ai.h"
#include "game/minigames/tictactoe/Board.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Button;
class CanvasGroup;
class Image;

// One match of four-in-a-row on the 5 x 5 board between the child (pig pieces) and the
// computer (one enemy picture drawn at random): who starts, the turns with their pauses,
// the child's taps, the computer's delayed move, the end, the winning line's blink and the
// end panel. The frame around the match is MinigameFrame's.
class Game5TicTacToeBoard final : public MinigameFrame {
public:
    enum class eTurn : std::int32_t { NONE = 0, PLAYER_ONE = 1, PLAYER_TWO = 2 };
    enum class eGameState : std::int32_t {
        NONE = 0,
        PLAYING = 1,
        PLAYER_ONE_WIN = 2,
        PLAYER_TWO_WIN = 3,
        DRAW = 4
    };

    struct Player final {
        Board::eBoardMark mark = Board::eBoardMark::EMPTY;
        std::string color = "red";
        std::string name = "PlayerOne";
        bool is_ai = false;
        // This player's wins within the scene.
        std::int32_t wins = 0;

        void Init(Board::eBoardMark markValue, std::string colorValue, std::string nameValue, bool ai);
    };

    // A draw from 0 to 99 below this lets the child move first.
    static constexpr int kChildStartsBelow = 36;
    static constexpr float kTurnPauseSeconds = 0.5F;
    static constexpr float kThinkingMinSeconds = 0.2F;
    static constexpr float kThinkingMaxSeconds = 1.8F;
    static constexpr float kEndPanelDelaySeconds = 6.0F;
    static constexpr float kWinSoundDelaySeconds = 1.0F;
    static constexpr std::int32_t kSearchDepth = 3;
    static constexpr int kSquareCount = Board::Side * Board::Side;

    // Pig pictures: [0] the normal piece and end-panel face, [1] the child's pieces after
    // the child won, [2] after the computer won.
    std::vector<std::string> playerSprites;
    std::vector<std::string> enemySprites;
    // The end-panel face of a draw, the piggy beside each enemy; same order as enemySprites.
    std::vector<std::string> drawSprites;
    CanvasGroup* turnPiggy = nullptr;
    CanvasGroup* turnEnemy = nullptr;
    // Square (x, y) at index 5x + y; each button's picture is its background and its last
    // child is the piece picture.
    std::vector<Button*> allBoardSquares;
    // The background the winning line's squares change to as they start to blink; empty
    // keeps theirs.
    std::string winSquareSprite;
    // Shows the chosen enemy.
    Image* enemyButtonImage = nullptr;
    // The rules panel: backdrop, content and close control.
    Image* HelpPanel = nullptr;
    CanvasGroup* HelpPanelImage = nullptr;
    CanvasGroup* HelpPanelClose = nullptr;

    // Player one always has X and moves first.
    Player playerOne;
    Player playerTwo;
    Ai ai;
    Board board;
    eGameState gameState = eGameState::NONE;
    eTurn currentPlayerTurn = eTurn::NONE;
    // The piece pictures the child has placed, in order.
    std::vector<Image*> piggyBoardImages;
    bool finished = false;
    // The computer is to move: the child's taps are refused.
    bool enemyTurn = false;
    std::int32_t randomEnemy = 0;
    // The rules panel was shown once in this run of the application.
    static ClassWide<bool> hasTutorialShown;

    Game5TicTacToeBoard();

    // The child taps square (i, j); true when the tap made a move.
    bool SquarePressed(int i, int j);
    // The rules panel's close control: hides the panel and starts the match.
    void CloseHelpPanel();
    void ShowHelpPanel();
    // The computer's move, called through a delayed call once it has "thought".
    void CheckAiMove();
    Routine ShowEndPanel();

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void PlayEndPanelComingLoseSound() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override;

private:
    void StartMatch();
    void StartTurnChange(eTurn playerTurn);
    Routine ChangePlayerTurn(eTurn playerTurn);
    Player* PlayerOf(eTurn turn);
    const Player& ChildPlayer() const { return playerOne.is_ai ? playerTwo : playerOne; }
    eTurn OtherTurn() const;
    Image* PieceOf(int x, int y) const;
    Image* SquareBackground(int x, int y) const;
    // After every placement: a line of four wins, a full board without one is a draw.
    void CheckWinner();
    Routine WinLineBlink(std::array<Image*, Board::RunLength> squares);
    Routine PlayWinSoundLater(bool childWon);
    bool ChildWon() const;
    Routine Autoplay();
    BoardPosition AutoplayChoice() const;

    RoutineHandle turnChange;
    // How carefully the autoplayed child plays this match: the share of its moves that see
    // the computer's threat and look ahead as the computer does; the others are at random.
    float autoplayCare = 1.0F;
};
