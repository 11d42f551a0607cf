/*
 * Runs a four-in-a-row match between the child and the computer, from the rules panel to the end
 * card. StartTurnChange opens each turn; the mark then comes from SquarePressed for the child or
 * from a delayed CheckAiMove for the computer. Both draw the piece, apply the mark to the board
 * and call CheckWinner, which either ends the match or leaves `finished` false so that the next
 * turn starts. Timed steps run as routines beside this flow and read the shared `gameState`, which
 * must therefore be set before they start. Autoplay plays the child's side through the same
 * SquarePressed.
 */
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/tictactoe/BoardWinner.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/services/SoundManager.h"

#include <cmath>
#include <optional>
#include <utility>

ClassWide<bool> Game5TicTacToeBoard::hasTutorialShown = false;

namespace {
// The end card's face picture; the headline follows it.
constexpr int kFaceIndex = 3;
constexpr float kHelpFadeSeconds = 0.8F;
constexpr float kHelpBackdropAlpha = 0.8F;
constexpr float kDimmedTurnAlpha = 0.5F;
constexpr Vector3 kPiecePunch{1.1F, 1.1F, 1.0F};
constexpr float kBlinkTweenSeconds = 0.5F;
// Slightly longer than the tween, so that one fade is over before the next starts on the same
// square.
constexpr float kBlinkWaitSeconds = 0.51F;
constexpr float kBlinkFadedAlpha = 0.2F;
constexpr int kBlinkCount = 3;
constexpr float kAutoplayThinkSeconds = 0.8F;
constexpr float kAutoplayRulesSeconds = 1.5F;
// From a careless child to one as careful as the computer, drawn once a match, so that seeded
// runs reach every end: a win, a draw and a loss.
constexpr float kAutoplayLeastCare = 0.3F;
// A careful move looks one ply further than the computer does, so that care can win.
constexpr std::int32_t kAutoplayLookAhead = 4;

void PlayCameraSlideSound() { SoundManager::Get().PlayCameraSlideSound(); }

Tween FadeImage(Image& image, float alpha, float duration) {
    return Tween::Fade(
        image.gameObject(), [&image] { return image.color; }, [&image](Color color) { image.color = color; },
        alpha, duration);
}

Tween FadeGroup(CanvasGroup& group, float alpha, float duration) {
    return Tween::To(
        group.gameObject(), [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; },
        alpha, duration);
}

void TintSquares(const std::array<Image*, Board::RunLength>& squares, Color color) {
    for (Image* square : squares) {
        if (square == nullptr) continue;
        Tween::To(
            square->gameObject(), [square] { return square->color; },
            [square](Color value) { square->color = value; }, color, kBlinkTweenSeconds);
    }
}
}  // namespace

// The strings are taken by value, so SetUpMinigame can pass a player's own colour and name back
// in: they are copied before the members are overwritten.
void Game5TicTacToeBoard::Player::Init(Board::eBoardMark markValue, std::string colorValue,
                                       std::string nameValue, bool ai) {
    mark = markValue;
    color = std::move(colorValue);
    name = std::move(nameValue);
    is_ai = ai;
    wins = 0;
}

Game5TicTacToeBoard::Game5TicTacToeBoard() : MinigameFrame(MinigameFrameSettings::TicTacToe()) {
    for (Player* player : {&playerOne, &playerTwo}) {
        player->color.clear();
        player->name.clear();
    }
}

void Game5TicTacToeBoard::SetUpMinigame() {
    // A new board, not Clear(), which would keep the last winner and make CheckWinner report a win
    // after the first mark.
    board = Board();
    piggyBoardImages.clear();
    gameState = eGameState::NONE;

    // One draw fixes the enemy for the whole match: the button, the pieces and the end card use
    // this index. It also picks from drawSprites, so that list must follow the order of
    // enemySprites.
    randomEnemy = Random::Range(0, static_cast<int>(enemySprites.size()));
    if (enemyButtonImage != nullptr && randomEnemy < static_cast<int>(enemySprites.size())) {
        enemyButtonImage->sprite = enemySprites[static_cast<std::size_t>(randomEnemy)];
    }

    const bool childStarts = Random::Range(0, 100) < kChildStartsBelow;
    // Player one holds X and moves first in every match; the draw only decides which of the two
    // players is the computer.
    playerOne.Init(Board::eBoardMark::X, playerOne.color, playerOne.name, !childStarts);
    playerTwo.Init(Board::eBoardMark::O, playerTwo.color, playerTwo.name, childStarts);

    // The depth is written directly and is what limits the search; setting the difficulty field
    // beside it does not change the depth.
    ai.maxDepth = kSearchDepth;
    ai.m_currentDifficulty = Ai::eAiDifficulty::HARD;

    for (int index = 0; index < static_cast<int>(allBoardSquares.size()); ++index) {
        Button* square = allBoardSquares[static_cast<std::size_t>(index)];
        if (square == nullptr) {
            Log::Error("Button Square" + std::to_string(index) + " not found");
            // Skipping a missing button leaves the numbering of the others intact, since the
            // coordinates come from the list index.
            continue;
        }
        // The list runs through y within each x, so index 13 is x = 2, y = 3. SquareBackground
        // does the reverse.
        const int x = index / Board::Side;
        const int y = index % Board::Side;
        square->onClick.AddListener([this, x, y] { SquarePressed(x, y); });
    }

    if (hasTutorialShown) {
        StartMatch();
    } else {
        // Set as soon as the panel is first asked for, so later set-ups go straight to the match.
        // This time the match waits for CloseHelpPanel.
        hasTutorialShown = true;
        ShowHelpPanel();
    }
}

void Game5TicTacToeBoard::StartMinigame() {
    if (LaunchOptions::Current().autoplay) StartRoutine(Autoplay());
}

void Game5TicTacToeBoard::StartMatch() {
    finished = false;
    gameState = eGameState::PLAYING;
    StartTurnChange(eTurn::PLAYER_ONE);
}

void Game5TicTacToeBoard::ShowHelpPanel() {
    if (HelpPanel == nullptr) return;
    HelpPanel->gameObject().SetActive(true);
    // The backdrop fades in first and the rules with their close button follow, so everything is
    // visible after about 1.6 s.
    FadeImage(*HelpPanel, kHelpBackdropAlpha, kHelpFadeSeconds).OnComplete([this] {
        if (HelpPanelImage != nullptr) FadeGroup(*HelpPanelImage, 1.0F, kHelpFadeSeconds);
        if (HelpPanelClose != nullptr) FadeGroup(*HelpPanelClose, 1.0F, kHelpFadeSeconds);
    });
}

void Game5TicTacToeBoard::CloseHelpPanel() {
    if (HelpPanel != nullptr) HelpPanel->gameObject().SetActive(false);
    StartMatch();
}

Game5TicTacToeBoard::Player* Game5TicTacToeBoard::PlayerOf(eTurn turn) {
    if (turn == eTurn::PLAYER_ONE) return &playerOne;
    if (turn == eTurn::PLAYER_TWO) return &playerTwo;
    return nullptr;
}

Game5TicTacToeBoard::eTurn Game5TicTacToeBoard::OtherTurn() const {
    return currentPlayerTurn == eTurn::PLAYER_ONE ? eTurn::PLAYER_TWO : eTurn::PLAYER_ONE;
}

void Game5TicTacToeBoard::StartTurnChange(eTurn playerTurn) {
    // A child who moves within the half second before its indicator lights up must not
    // have that indicator and its sound come on during the computer's turn.
    if (RoutineScheduler::IsRunning(turnChange)) StopRoutine(turnChange);
    turnChange = StartRoutine(ChangePlayerTurn(playerTurn));
}

Routine Game5TicTacToeBoard::ChangePlayerTurn(eTurn playerTurn) {
    currentPlayerTurn = playerTurn;
    const Player* player = PlayerOf(playerTurn);
    const bool computer = player != nullptr && player->is_ai;
    // Set before the pause, so that the squares refuse taps from the start of the computer's turn
    // and not only once its indicator lights up. On the child's turn it is cleared just as early,
    // so a quick tap counts.
    enemyTurn = computer;
    // The side that waits is dimmed at once, while the side to move lights up only after the
    // pause.
    if (CanvasGroup* waiting = computer ? turnPiggy : turnEnemy) waiting->alpha = kDimmedTurnAlpha;
    co_await WaitSeconds(kTurnPauseSeconds);
    if (computer) {
        if (turnEnemy != nullptr) turnEnemy->alpha = 1.0F;
        // The thinking time is added to the pause that has just passed.
        Invoke(&Game5TicTacToeBoard::CheckAiMove, Random::Range(kThinkingMinSeconds, kThinkingMaxSeconds));
    } else {
        Game5TicTacToeSoundManager::Get().PlayPiggyTurnSound();
        if (turnPiggy != nullptr) turnPiggy->alpha = 1.0F;
    }
}

Image* Game5TicTacToeBoard::SquareBackground(int x, int y) const {
    const int index = Board::Side * x + y;
    // Each coordinate is checked by itself because a bad pair can still give a valid index: x = 0,
    // y = 7 gives 7, which is really the square x = 1, y = 2.
    if (x < 0 || y < 0 || x >= Board::Side || y >= Board::Side ||
        index >= static_cast<int>(allBoardSquares.size()))
        return nullptr;
    const Button* square = allBoardSquares[static_cast<std::size_t>(index)];
    return square != nullptr ? square->gameObject().GetComponent<Image>() : nullptr;
}

Image* Game5TicTacToeBoard::PieceOf(int x, int y) const {
    const Image* background = SquareBackground(x, y);
    if (background == nullptr || background->gameObject().childCount() == 0) return nullptr;
    const GameObject& square = background->gameObject();
    // The piece is the square's last child, so anything added to a square after it would be taken
    // for the piece.
    return square.GetChild(square.childCount() - 1).GetComponent<Image>();
}

bool Game5TicTacToeBoard::SquarePressed(int i, int j) {
    const Player* mover = PlayerOf(currentPlayerTurn);
    // ApplyMove does not check the turn or whether the square is empty, so this test is what keeps
    // a tap from overwriting a mark or playing for the computer. A refused tap changes nothing.
    if (finished || enemyTurn || !board.CheckEmptyPosition(i, j) || mover == nullptr || mover->is_ai)
        return false;
    if (Image* piece = PieceOf(i, j)) {
        if (!playerSprites.empty()) piece->sprite = playerSprites[0];
        piece->color = Color::White();
        // Remembered so that CheckWinner can change the faces of all the child's pieces when the
        // match is decided.
        piggyBoardImages.push_back(piece);
    }
    board.ApplyMove(BoardPosition(i, j), mover->mark);
    Game5TicTacToeSoundManager::Get().PlayPiggyPlacedSound();
    CheckWinner();
    // Must follow CheckWinner, which sets `finished`; otherwise a new turn would open after the
    // last mark.
    if (!finished) StartTurnChange(OtherTurn());
    return true;
}

void Game5TicTacToeBoard::CheckAiMove() {
    const Player* mover = PlayerOf(currentPlayerTurn);
    if (mover == nullptr || !mover->is_ai) return;
    // MakeMove only picks a square and leaves the board as it is, so the picture and the mark are
    // both set below. Without an empty square there is no move and the turn is not passed on.
    const std::optional<BoardPosition> move = ai.MakeMove(mover->mark, board);
    if (!move) return;
    if (Image* piece = PieceOf(move->x, move->y)) {
        if (randomEnemy < static_cast<int>(enemySprites.size()))
            piece->sprite = enemySprites[static_cast<std::size_t>(randomEnemy)];
        piece->color = Color::White();
        Tween::PunchScale(piece->transform(), kPiecePunch, 1.0F, 5, 0.2F);
    }
    board.ApplyMove(*move, mover->mark);
    CheckWinner();
    Game5TicTacToeSoundManager::Get().PlayEnemyPlacedSound();
    if (!finished) StartTurnChange(OtherTurn());
}

void Game5TicTacToeBoard::CheckWinner() {
    const BoardWinner winner = board.CheckWinner();
    if (winner.mark != Board::eBoardMark::EMPTY) {
        StartRoutine(
            WinLineBlink({SquareBackground(winner.x1, winner.y1), SquareBackground(winner.x2, winner.y2),
                          SquareBackground(winner.x3, winner.y3), SquareBackground(winner.x4, winner.y4)}));
        // The board knows only marks, so the winner is found by comparing them; whether that is
        // the child depends on who was drawn to start.
        Player& winning = playerOne.mark == winner.mark ? playerOne : playerTwo;
        const bool childWon = !winning.is_ai;
        if (childWon) {
            Game5TicTacToeSoundManager::Get().PlayPiggyWinSounds();
        } else {
            Game5TicTacToeSoundManager::Get().PlayPiggyLoseSounds();
        }
        StartRoutine(PlayWinSoundLater(childWon));
        ++winning.wins;
        // In playerSprites, entry 0 is the piece during play, 1 the one after a win and 2 the one
        // after a loss. A shorter list leaves the pieces as they are.
        const std::size_t picture = childWon ? 1 : 2;
        for (Image* piece : piggyBoardImages) {
            if (picture < playerSprites.size()) piece->sprite = playerSprites[picture];
        }
        // ShowEndPanel reads this state to choose the card, so it is set before that routine
        // starts.
        gameState = &winning == &playerOne ? eGameState::PLAYER_ONE_WIN : eGameState::PLAYER_TWO_WIN;
        finished = true;
        StartRoutine(ShowEndPanel());
        return;
    }
    // Reached only without a winner, so a 25th mark that completes a line counts as a win and not
    // as a draw.
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    if (empty.empty()) {
        finished = true;
        gameState = eGameState::DRAW;
        Game5TicTacToeSoundManager::Get().PlayDrawSound();
        StartRoutine(ShowEndPanel());
    }
}

Routine Game5TicTacToeBoard::PlayWinSoundLater(bool childWon) {
    co_await WaitSeconds(kWinSoundDelaySeconds);
    if (childWon) {
        Game5TicTacToeSoundManager::Get().PlayPiggyWinSound();
    } else {
        Game5TicTacToeSoundManager::Get().PlayEnemyWinsSound();
    }
}

// The array is taken by value because the routine resumes after CheckWinner has returned and its
// temporary list is gone.
Routine Game5TicTacToeBoard::WinLineBlink(std::array<Image*, Board::RunLength> squares) {
    const Color opaque = Color::White();
    const Color faded{1.0F, 1.0F, 1.0F, kBlinkFadedAlpha};
    for (Image* square : squares) {
        if (square != nullptr && !winSquareSprite.empty()) square->sprite = winSquareSprite;
    }
    TintSquares(squares, opaque);
    // One blink is a fade out and back, 2 x 0.51 s, so the three take 3.06 s, and the last tween
    // ends about half a second after its start.
    for (int blink = 0; blink < kBlinkCount; ++blink) {
        co_await WaitSeconds(kBlinkWaitSeconds);
        TintSquares(squares, faded);
        co_await WaitSeconds(kBlinkWaitSeconds);
        TintSquares(squares, opaque);
    }
}

// Compares addresses because the child may be either player. False for a draw and while the match
// is still running.
bool Game5TicTacToeBoard::ChildWon() const {
    const Player& child = ChildPlayer();
    return (gameState == eGameState::PLAYER_ONE_WIN && &child == &playerOne) ||
           (gameState == eGameState::PLAYER_TWO_WIN && &child == &playerTwo);
}

void Game5TicTacToeBoard::PlayEndPanelComingLoseSound() {
    Game5TicTacToeSoundManager::Get().PlayEndPanelComingLoseSound();
}

Routine Game5TicTacToeBoard::ShowEndPanel() {
    co_await WaitSeconds(kEndPanelDelaySeconds);
    if (endPanel != nullptr) endPanel->SetActive(true);
    Image* face = EndCardImage(kFaceIndex);
    // Hidden while the card opens and its picture is chosen below; it is shown again a second
    // after the branches.
    if (face != nullptr) face->gameObject().SetActive(false);
    // The draw is tested first because ChildWon is false for it too, and it would otherwise be
    // recorded as a loss.
    const PlayStats::eOutcome outcome = gameState == eGameState::DRAW ? PlayStats::eOutcome::DRAWN
                                        : ChildWon()                  ? PlayStats::eOutcome::WON
                                                                      : PlayStats::eOutcome::LOST;
    RecordEnd(PlayStats::eMinigame::TICTACTOE, outcome, 0);
    if (gameState == eGameState::DRAW) {
        // Both players side by side, so that the card has no empty spot where a win or a
        // loss shows its face.
        if (face != nullptr && randomEnemy < static_cast<int>(drawSprites.size()))
            face->sprite = drawSprites[static_cast<std::size_t>(randomEnemy)];
        if (Text* headline = Headline()) headline->text = _("Draw !");
        SetStarParameter("2star");
        PlayCameraSlideSound();
        StartRoutine(TwoStar());
    } else if (ChildWon()) {
        if (face != nullptr && !playerSprites.empty()) face->sprite = playerSprites[0];
        if (Text* headline = Headline()) headline->text = _("Win !");
        SetStarParameter("3star");
        PlayCameraSlideSound();
        StartRoutine(ThreeStar());
    } else {
        // A loss shows the winning enemy's face, leaves the headline text untouched and starts no
        // star routine.
        if (face != nullptr && randomEnemy < static_cast<int>(enemySprites.size()))
            face->sprite = enemySprites[static_cast<std::size_t>(randomEnemy)];
        SetStarParameter("0star");
        PlayEndPanelComingLoseSound();
    }
    // The rest only animates the face: it appears after 1 s and is punched at 2 s and again at 4
    // s.
    if (face == nullptr) co_return;
    co_await WaitSeconds(1.0F);
    face->gameObject().SetActive(true);
    co_await WaitSeconds(1.0F);
    Tween::PunchScale(face->transform(), kPiecePunch, 1.0F, 2, 0.2F);
    co_await WaitSeconds(2.0F);
    Tween::PunchScale(face->transform(), kPiecePunch, 1.0F, 2, 0.2F);
}

// Needs at least one empty square, since the last line picks from the list. Autoplay ensures this
// by asking only while the match is unfinished, and CheckWinner finishes it when the board is
// full.
BoardPosition Game5TicTacToeBoard::AutoplayChoice() const {
    std::vector<BoardPosition> empty;
    board.GetEmptyPositions(empty);
    const Board::eBoardMark child = ChildPlayer().mark;
    const Board::eBoardMark computer =
        child == Board::eBoardMark::X ? Board::eBoardMark::O : Board::eBoardMark::X;
    const auto completingLine = [&](Board::eBoardMark mark) -> std::optional<BoardPosition> {
        for (const BoardPosition& position : empty) {
            // Each trial runs on a copy, which starts without a winner, so a score of 1 means that
            // this very placement completed the line.
            Board trial(board);
            trial.ApplyMove(position, mark);
            if (trial.GetScore(mark) == 1) return position;
        }
        return std::nullopt;
    };
    if (const std::optional<BoardPosition> win = completingLine(child)) return *win;
    // A winning square is taken whatever the care. Care is the chance of playing the rest of the
    // move well: at 0.3 about three moves in ten look for a block and search ahead, and the others
    // are random.
    if (Random::Range(0.0F, 1.0F) < autoplayCare) {
        if (const std::optional<BoardPosition> block = completingLine(computer)) return *block;
        // A separate Ai, because MakeMove sets the marks: using the member `ai` would mix the
        // child's marks and deeper search into the computer's own.
        Ai lookAhead;
        lookAhead.maxDepth = kAutoplayLookAhead;
        if (const std::optional<BoardPosition> move = lookAhead.MakeMove(child, board)) return *move;
    }
    return empty[static_cast<std::size_t>(Random::Range(0, static_cast<int>(empty.size())))];
}

Routine Game5TicTacToeBoard::Autoplay() {
    autoplayCare = Random::Range(kAutoplayLeastCare, 1.0F);
    if (HelpPanel != nullptr && HelpPanel->gameObject().activeSelf()) {
        co_await WaitSeconds(kAutoplayRulesSeconds);
        // Checked again because the panel may have been closed during the wait, and closing it
        // twice would start the match a second time.
        if (HelpPanel->gameObject().activeSelf()) CloseHelpPanel();
    }
    // Also true once the match is over, so that a wait on it ends even if the computer makes the
    // last move; the loop therefore tests `finished` right after waiting.
    auto childToMove = [this] {
        const Player* mover = PlayerOf(currentPlayerTurn);
        return finished || (!enemyTurn && mover != nullptr && !mover->is_ai);
    };
    while (!finished) {
        co_await WaitUntil(childToMove);
        if (finished) co_return;
        co_await WaitSeconds(kAutoplayThinkSeconds);
        // The turn may have passed or the match ended during the thinking time, so both are
        // checked again before a square is chosen.
        if (childToMove() && !finished) {
            const BoardPosition choice = AutoplayChoice();
            SquarePressed(choice.x, choice.y);
        }
    }
}

std::vector<HandLesson> Game5TicTacToeBoard::HowToPlayLessons() {
    // An empty square of the lowest row, the nearest the middle, so that the hand below it
    // covers none of the others.
    return {{eHandGesture::TAP,
             [this]() -> std::optional<Rect> {
                 std::optional<Rect> best;
                 float bestScore = 0.0F;
                 for (int x = 0; x < Board::Side; ++x) {
                     for (int y = 0; y < Board::Side; ++y) {
                         const std::size_t index =
                             static_cast<std::size_t>(x) * Board::Side + static_cast<std::size_t>(y);
                         // Reads the board at the time of the call, so squares that have been
                         // filled since are left out.
                         if (index >= allBoardSquares.size() || !board.CheckEmptyPosition(x, y)) continue;
                         const std::optional<Rect> box =
                             HowToPlayHand::ScreenBoxOf(&allBoardSquares[index]->gameObject());
                         if (!box) continue;
                         const float middle = box->x + box->width * 0.5F;
                         // Lower scores win, and height weighs four times as much as distance from
                         // the middle: a square 100 units higher is chosen only if it is more than
                         // 400 units nearer the middle.
                         const float score =
                             box->y * 4.0F + std::abs(middle - static_cast<float>(Screen::Width()) * 0.5F);
                         if (!best || score < bestScore) {
                             best = box;
                             bestScore = score;
                         }
                     }
                 }
                 // Empty when no free square has a box on the screen.
                 return best;
             },
             {}}};
}

bool Game5TicTacToeBoard::AwaitsPlayerInput() const {
    const Player& child = ChildPlayer();
    // Compares the player whose turn it is with the child by address, as the child may be player
    // one or two.
    const bool childToMove = (currentPlayerTurn == eTurn::PLAYER_ONE ? &playerOne : &playerTwo) == &child;
    // The state test rules out the time before StartMatch, and the panel test the time while the
    // rules cover the board.
    return !finished && !enemyTurn && childToMove && gameState == eGameState::PLAYING &&
           (HelpPanel == nullptr || !HelpPanel->gameObject().activeInHierarchy());
}
