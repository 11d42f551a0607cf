/*
 * Plays tic-tac-toe matches in the real scene, with scripted random draws and time stepped by
 * hand, and checks turns, sounds, animations and the end panel. OpenMatch boots the app, queues
 * the draws and opens the scene; Prefill can then write a position directly, and a tap or
 * SquarePressed makes the move under test. After that the tests step time and compare the pictures
 * and recorded sounds with the expected schedule. Draws have to be queued before the match uses
 * them.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/tictactoe/BoardWinner.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {
using eGameState = Game5TicTacToeBoard::eGameState;
using eTurn = Game5TicTacToeBoard::eTurn;
using Mark = Board::eBoardMark;

// Sounds are counted per manager: the match's own cues are looked up under this name, shared ones
// such as the star sounds under the other.
constexpr std::string_view kSounds = "Game5TicTacToeSoundManager";
constexpr std::string_view kGlobal = "SoundManager";
// Draws below 36 let the child start.
constexpr int kChildStarts = 10;
// Draws from 36 up make the computer playerOne, which gives it X and the first move.
constexpr int kComputerStarts = 50;

// Positions in square order (index 5x + y): 'P' the child's piece, 'E' the computer's.
// Every square but 5 is filled and no line of four exists, nor does one after P on 5.
constexpr std::string_view kDrawBeforeLastPiece =
    "EPEPE"
    ".PEEP"
    "PEPPP"
    "EPEEE"
    "PEPEP";
// Every square but 6 is filled; P on 6 completes the row (1,1) (2,1) (3,1) (4,1).
constexpr std::string_view kWinOnLastSquare =
    "EEPPE"
    "P.EEP"
    "EPEPP"
    "PPEEE"
    "PPPEE";
}  // namespace

// The helpers look their objects up on each call, so they follow the scene when a test opens it
// again.
class TicTacToeMatch : public MinigameSceneFixture {
protected:
    // Opens a match whose enemy picture and starting player are the given draws.
    void OpenMatch(int enemy, int firstPlayerDraw, bool rulesSeen = true, std::deque<int> moreInts = {}) {
        Boot();
        // The flag is static and outlives a scene, so it is set before each Open; otherwise an
        // earlier match would decide whether the rules show.
        Game5TicTacToeBoard::hasTutorialShown = rulesSeen;
        // Pushed to the front in reverse, so the scene draws the enemy, then the starting player,
        // then the rest: OpenMatch(1, 50, true, {7}) queues 1, 50, 7.
        moreInts.push_front(firstPlayerDraw);
        moreInts.push_front(enemy);
        Open(Game5TicTacToeScene::kName, std::move(moreInts));
    }

    static Game5TicTacToeBoard& Match() {
        auto* match = GameObject::FindObjectOfType<Game5TicTacToeBoard>();
        EXPECT_NE(match, nullptr);
        return *match;
    }

    static Image& Piece(int index) {
        // The piece is taken to be the last child of its square, while the background is the Image
        // on the square itself. A child added after the piece would make this return the wrong
        // picture.
        GameObject& square = Object("Square" + std::to_string(index));
        return *square.GetChild(square.childCount() - 1).GetComponent<Image>();
    }
    static Image& SquareBackground(int index) {
        return *Object("Square" + std::to_string(index)).GetComponent<Image>();
    }

    static Mark MarkOf(const Game5TicTacToeBoard::Player& player) { return player.mark; }
    // The child is playerOne only when it starts, so its mark is X in one match and O in another;
    // tests ask here instead of assuming.
    static const Game5TicTacToeBoard::Player& Child() {
        return Match().playerOne.is_ai ? Match().playerTwo : Match().playerOne;
    }
    static const Game5TicTacToeBoard::Player& Computer() {
        return Match().playerOne.is_ai ? Match().playerOne : Match().playerTwo;
    }

    // Puts pieces on the board as the match would have, without the turns in between.
    static void Prefill(std::string_view squares) {
        Game5TicTacToeBoard& match = Match();
        for (int index = 0; index < Game5TicTacToeBoard::kSquareCount; ++index) {
            const char piece = squares[static_cast<std::size_t>(index)];
            if (piece == '.') continue;
            const bool child = piece == 'P';
            // Goes straight to the board, so no turn passes and the match doesn't look for an end.
            // The position must therefore leave the deciding move to the match.
            match.board.ApplyMove(BoardPosition(index / 5, index % 5),
                                  child ? Child().mark : Computer().mark);
            Image& picture = Piece(index);
            picture.sprite = child ? match.playerSprites[0] : match.enemySprites[0];
            picture.color = Color::White();
            // At the end the match turns the pictures in this list happy or sad, so prefilled
            // pieces have to be in it too.
            if (child) match.piggyBoardImages.push_back(&picture);
        }
    }

    static Animator& CardAnimator() { return *Object("endPanel").GetChild(0).GetComponent<Animator>(); }
    // The card's children are addressed by position, the face at 3 and the headline at 4;
    // reordering them in the scene breaks these helpers.
    static GameObject& Face() { return Object("endPanel").GetChild(0).GetChild(3); }
    static std::string Headline() {
        return Object("endPanel").GetChild(0).GetChild(4).GetComponent<Text>()->text;
    }
    static bool EndPanelShows() {
        GameObject* panel = GameObject::Find("endPanel");
        return panel != nullptr && panel->activeSelf();
    }

    // Steps until the child may move (at most a few seconds of computer turns).
    void WaitForChildsTurn() {
        // 600 frames are 10 seconds at 60 frames a second. Reaching that limit fails nothing here,
        // so the caller's next check has to notice.
        for (int frame = 0; frame < 600 && (Match().enemyTurn || Match().currentPlayerTurn == eTurn::NONE);
             ++frame)
            app->StepFrames(1);
    }
};

TEST_F(TicTacToeMatch, ChildStartsInThirtySixOfAHundredDraws) {
    Boot();
    int childFirst = 0;
    for (int draw = 0; draw < 100; ++draw) {
        // The 0 settles the enemy, so only the second draw varies. Draws 0 to 35 make the child
        // playerOne, which gives the 36 counted below.
        Open(Game5TicTacToeScene::kName, {0, draw});
        const Game5TicTacToeBoard& match = Match();
        EXPECT_EQ(match.playerOne.mark, Mark::X);
        EXPECT_EQ(match.playerTwo.mark, Mark::O);
        EXPECT_NE(match.playerOne.is_ai, match.playerTwo.is_ai);
        childFirst += match.playerOne.is_ai ? 0 : 1;
        EXPECT_EQ(!match.playerOne.is_ai, draw < 36) << draw;
    }
    EXPECT_EQ(childFirst, 36);
}

TEST_F(TicTacToeMatch, SetUpShowsTheDrawnEnemyAndSearchesThreeMovesDeep) {
    for (int enemy = 0; enemy < 4; ++enemy) {
        OpenMatch(enemy, kChildStarts);
        const Game5TicTacToeBoard& match = Match();
        EXPECT_EQ(match.randomEnemy, enemy);
        EXPECT_EQ(match.enemyButtonImage->sprite, match.enemySprites[static_cast<std::size_t>(enemy)]);
        EXPECT_EQ(match.ai.maxDepth, 3);
        EXPECT_EQ(match.ai.m_currentDifficulty, Ai::eAiDifficulty::HARD);
        EXPECT_EQ(match.playerOne.wins + match.playerTwo.wins, 0);
        EXPECT_TRUE(match.playerOne.name.empty() && match.playerOne.color.empty());
        EXPECT_EQ(match.allBoardSquares.size(), 25U);
    }
}

TEST_F(TicTacToeMatch, RulesPanelShowsOnceAndTheMatchStartsWhenItCloses) {
    OpenMatch(0, kChildStarts, false);
    Game5TicTacToeBoard& match = Match();
    // Already set while the panel is open, so leaving without closing it also counts as having
    // seen the rules.
    EXPECT_TRUE(Game5TicTacToeBoard::hasTutorialShown);
    EXPECT_TRUE(match.HelpPanel->gameObject().activeSelf());
    EXPECT_EQ(match.gameState, eGameState::NONE);
    EXPECT_EQ(match.currentPlayerTurn, eTurn::NONE);

    // Still fading in, unseen, the close control takes no tap: the rules stay.
    app->StepSeconds(0.15);
    // True although the panel stays, so a tap's result doesn't prove that the control acted; the
    // two checks after it settle that.
    EXPECT_TRUE(app->TapObject("HelpPanelClose"));
    EXPECT_TRUE(match.HelpPanel->gameObject().activeSelf());
    EXPECT_EQ(match.gameState, eGameState::NONE);
    // Stops two frames short of 0.85 s, at 0.15 + 0.667 = 0.817 s since opening. By then the
    // panel's own colour has reached its alpha of 0.8, while the rules picture has hardly begun to
    // fade in.
    app->StepSeconds(0.85 - 0.15 - 2.0 / 60.0);
    EXPECT_NEAR(match.HelpPanel->color.a, 0.8F, 1e-4F);
    EXPECT_LT(match.HelpPanelImage->alpha, 0.2F);
    app->StepSeconds(0.85);
    EXPECT_FLOAT_EQ(match.HelpPanelImage->alpha, 1.0F);
    EXPECT_FLOAT_EQ(match.HelpPanelClose->alpha, 1.0F);
    EXPECT_FALSE(match.SquarePressed(2, 2));

    EXPECT_TRUE(app->TapObject("HelpPanelClose"));
    EXPECT_FALSE(match.HelpPanel->gameObject().activeSelf());
    EXPECT_EQ(match.gameState, eGameState::PLAYING);
    EXPECT_EQ(match.currentPlayerTurn, eTurn::PLAYER_ONE);
    EXPECT_TRUE(match.SquarePressed(2, 2));

    // A second visit in the same run, as a replay makes it, starts at once.
    Open(Game5TicTacToeScene::kName, {0, kChildStarts});
    EXPECT_FALSE(Match().HelpPanel->gameObject().activeSelf());
    EXPECT_EQ(Match().gameState, eGameState::PLAYING);
    EXPECT_EQ(Match().currentPlayerTurn, eTurn::PLAYER_ONE);
}

TEST_F(TicTacToeMatch, ComputersFirstMoveComesHalfASecondPlusItsThinkingLater) {
    struct Case {
        float thinking;
        int choice;
    };
    for (const Case& test : {Case{0.2F, 0}, Case{1.8F, 24}, Case{1.0F, 7}}) {
        // The last draw picks among the 25 equally good opening squares.
        OpenMatch(1, kComputerStarts, true, {test.choice});
        // Scripted after opening but still in time, because the thinking time is drawn later than
        // that.
        Random::ScriptNextFloats({test.thinking});
        Game5TicTacToeBoard& match = Match();
        EXPECT_TRUE(match.enemyTurn);
        EXPECT_FLOAT_EQ(match.turnPiggy->alpha, 0.5F);
        const double due = 0.5 + test.thinking;
        app->StepSeconds(0.5);
        EXPECT_FLOAT_EQ(match.turnEnemy->alpha, 1.0F);
        // For 1.8 s of thinking the move is due at 2.3 s: nothing may sound by 2.25 s, and the
        // sound has to be there by 2.35 s.
        app->StepSeconds(due - 0.5 - 0.05);
        EXPECT_EQ(Plays("enemyPlacedSound", kSounds), 0) << test.thinking;
        app->StepSeconds(0.1);
        ASSERT_EQ(PlayTimes("enemyPlacedSound", kSounds).size(), 1U) << test.thinking;
        // Compared with the clock directly, with no start subtracted, so each case relies on the
        // Boot in OpenMatch starting time at 0.
        EXPECT_NEAR(PlayTimes("enemyPlacedSound", kSounds)[0], due, 1.5 / 60.0);
        EXPECT_EQ(match.board.GetMark(test.choice / 5, test.choice % 5), Mark::X);
        EXPECT_EQ(Piece(test.choice).sprite, match.enemySprites[1]);
        EXPECT_EQ(Piece(test.choice).color, Color::White());
        EXPECT_NE(Piece(test.choice).transform().localScale().x, 1.0F) << "the piece is punched";
        EXPECT_EQ(match.currentPlayerTurn, eTurn::PLAYER_TWO);
        EXPECT_FALSE(match.enemyTurn);
        app->StepSeconds(1.0);
        EXPECT_FLOAT_EQ(Piece(test.choice).transform().localScale().x, 1.0F);
    }
}

TEST_F(TicTacToeMatch, ChildsTurnDimsTheEnemyThenRingsAndLightsThePig) {
    OpenMatch(0, kChildStarts);
    Game5TicTacToeBoard& match = Match();
    EXPECT_FALSE(match.enemyTurn);
    EXPECT_FLOAT_EQ(match.turnEnemy->alpha, 0.5F);
    app->StepSeconds(0.45);
    EXPECT_EQ(Plays("piggyTurnSound", kSounds), 0);
    app->StepSeconds(0.1);
    EXPECT_EQ(Plays("piggyTurnSound", kSounds), 1);
    EXPECT_EQ(Plays("piggyTurnSound", kGlobal), 0);
    EXPECT_FLOAT_EQ(match.turnPiggy->alpha, 1.0F);

    EXPECT_TRUE(app->TapObject("Square12"));
    EXPECT_EQ(match.board.GetMark(2, 2), Child().mark);
    EXPECT_EQ(Piece(12).sprite, "TicTacToe/PiggyPiece");
    EXPECT_EQ(match.piggyBoardImages.size(), 1U);
    EXPECT_EQ(Plays("piggyPlacedSound", kSounds), 1);
    EXPECT_TRUE(match.enemyTurn);
    EXPECT_FLOAT_EQ(match.turnPiggy->alpha, 0.5F);
}

TEST_F(TicTacToeMatch, TapWithinTheFirstHalfSecondIsAcceptedAndLeavesTheComputersTurnAlone) {
    OpenMatch(0, kChildStarts);
    Game5TicTacToeBoard& match = Match();
    app->StepSeconds(0.2);
    EXPECT_TRUE(match.SquarePressed(0, 0));
    // The child's ring was due at 0.5 s and the clock now reads 0.75 s, so the early move must
    // have cancelled it; otherwise the pig would light and ring in the computer's turn. The enemy
    // lights up half a second after the move, at 0.7 s.
    app->StepSeconds(0.55);
    EXPECT_EQ(Plays("piggyTurnSound", kSounds), 0);
    EXPECT_FLOAT_EQ(match.turnPiggy->alpha, 0.5F);
    EXPECT_FLOAT_EQ(match.turnEnemy->alpha, 1.0F);
}

TEST_F(TicTacToeMatch, TapsAreRefusedOnFilledSquaresDuringTheComputersTurnBeforeTheStartAndAfterTheEnd) {
    // Before the first turn: the rules panel shows.
    OpenMatch(0, kChildStarts, false);
    EXPECT_FALSE(Match().SquarePressed(0, 0));

    OpenMatch(0, kChildStarts);
    Game5TicTacToeBoard& match = Match();
    EXPECT_FALSE(match.SquarePressed(5, 0)) << "off the board";
    EXPECT_TRUE(match.SquarePressed(0, 0));
    // The computer's turn.
    EXPECT_FALSE(match.SquarePressed(1, 1));
    EXPECT_TRUE(app->TapObject("Square6"));
    EXPECT_EQ(match.board.GetMark(1, 1), Mark::EMPTY);
    WaitForChildsTurn();
    // A filled square.
    EXPECT_FALSE(match.SquarePressed(0, 0));
    EXPECT_EQ(match.piggyBoardImages.size(), 1U);

    OpenMatch(0, kChildStarts);
    Prefill(kWinOnLastSquare);
    EXPECT_TRUE(Match().SquarePressed(1, 1));
    EXPECT_TRUE(Match().finished);
    EXPECT_FALSE(Match().SquarePressed(1, 1));
}

TEST_F(TicTacToeMatch, PlacementThatCompletesALineAndFillsTheBoardIsAWin) {
    OpenMatch(0, kChildStarts);
    Prefill(kWinOnLastSquare);
    // Lets the turn cue at 0.5 s pass before the record is cleared, so the counts below belong to
    // the final move.
    app->StepSeconds(0.6);
    AudioSystem::ClearRecorded();
    const double end = Time::Now();
    EXPECT_TRUE(app->TapObject("Square6"));
    Game5TicTacToeBoard& match = Match();
    EXPECT_TRUE(match.finished);
    EXPECT_EQ(match.gameState, eGameState::PLAYER_ONE_WIN);
    EXPECT_EQ(match.playerOne.wins, 1);
    // The move fills the board as well, so this fails if a full board is tested before a completed
    // line.
    EXPECT_EQ(Plays("drawSound", kSounds), 0);
    EXPECT_EQ(Plays("piggyWinSounds_", kSounds), 1);
    for (Image* piece : match.piggyBoardImages) EXPECT_EQ(piece->sprite, "TicTacToe/PiggyPieceHappy");

    app->StepSeconds(1.05);
    ASSERT_EQ(Plays("piggyWinSound", kSounds), 1);
    EXPECT_NEAR(PlayTimes("piggyWinSound", kSounds)[0] - end, 1.0, 2.5 / 60.0);

    // The panel is due six seconds after the end: at 1.05 + 4.85 = 5.9 s it is still hidden, and
    // by 6.05 s it shows.
    app->StepSeconds(4.85);
    EXPECT_FALSE(EndPanelShows());
    app->StepSeconds(0.15);
    ASSERT_TRUE(EndPanelShows());
    EXPECT_EQ(Headline(), "Win !");
    EXPECT_TRUE(CardAnimator().IsInState("3star"));
    EXPECT_EQ(Plays("cameraSlide", kGlobal), 1);
    EXPECT_FALSE(Face().activeSelf());
    EXPECT_EQ(Face().GetComponent<Image>()->sprite, "TicTacToe/PiggyPiece");
    app->StepSeconds(1.05);
    EXPECT_TRUE(Face().activeSelf());
    app->StepSeconds(2.5);
    EXPECT_EQ(Plays("starComingSound", kGlobal), 3);
    EXPECT_EQ(Plays("starSparkleSound", kGlobal), 3);
}

TEST_F(TicTacToeMatch, WinningLineBlinksThreeTimesAndEndsOpaque) {
    OpenMatch(0, kChildStarts);
    Prefill(kWinOnLastSquare);
    ASSERT_TRUE(Match().SquarePressed(1, 1));
    const BoardWinner winner = Match().board.CheckWinner();
    // Turns positions into square numbers, 5x + y: (1,1), (2,1), (3,1), (4,1) become 6, 11, 16,
    // 21.
    const int line[] = {winner.x1 * 5 + winner.y1, winner.x2 * 5 + winner.y2, winner.x3 * 5 + winner.y3,
                        winner.x4 * 5 + winner.y4};
    EXPECT_EQ(line[0], 6);
    EXPECT_EQ(line[3], 21);
    // Each fade out starts 0.51 s after the previous tween started and takes 0.5 s, eased
    // out: a quarter of the way from opaque is left after 0.375 s of it.
    std::vector<double> dips;
    bool faded = false;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        app->StepFrames(1);
        const float alpha = SquareBackground(line[0]).color.a;
        for (int square : line) EXPECT_FLOAT_EQ(SquareBackground(square).color.a, alpha);
        EXPECT_FLOAT_EQ(SquareBackground(0).color.a, 1.0F);
        // Counts a dip only on the frame that crosses below 0.25; without the flag, each faint
        // frame of the same blink would be counted.
        if (!faded && alpha < 0.25F) dips.push_back(static_cast<double>(frame + 1) / 60.0);
        faded = alpha < 0.25F;
    }
    ASSERT_EQ(dips.size(), 3U);
    EXPECT_NEAR(dips[0], 0.51 + 0.375, 0.05);
    // A blink is a fade out and a fade in, 2 * 0.51 = 1.02 s, so the third dip follows the first
    // by 2.04 s.
    EXPECT_NEAR(dips[2] - dips[0], 2 * 1.02, 0.08);
    EXPECT_FLOAT_EQ(SquareBackground(line[0]).color.a, 1.0F);
    for (int square : line) EXPECT_EQ(SquareBackground(square).sprite, "TicTacToe/SquareWin");
    EXPECT_EQ(SquareBackground(0).sprite, "TicTacToe/Square");
}

TEST_F(TicTacToeMatch, DrawPlaysItsSoundAndShowsTwoStarsWithBothPlayersFaces) {
    OpenMatch(0, kChildStarts);
    Prefill(kDrawBeforeLastPiece);
    app->StepSeconds(0.6);
    AudioSystem::ClearRecorded();
    EXPECT_TRUE(app->TapObject("Square5"));
    Game5TicTacToeBoard& match = Match();
    EXPECT_TRUE(match.finished);
    EXPECT_EQ(match.gameState, eGameState::DRAW);
    EXPECT_EQ(Plays("drawSound", kSounds), 1);
    EXPECT_EQ(Plays("piggyWinSounds_", kSounds) + Plays("piggyLoseSounds_", kSounds), 0);
    EXPECT_EQ(Piece(5).sprite, "TicTacToe/PiggyPiece");

    app->StepSeconds(5.9);
    EXPECT_FALSE(EndPanelShows());
    app->StepSeconds(0.15);
    ASSERT_TRUE(EndPanelShows());
    EXPECT_EQ(Headline(), "Draw !");
    EXPECT_TRUE(CardAnimator().IsInState("2star"));
    EXPECT_EQ(Plays("cameraSlide", kGlobal), 1);
    app->StepSeconds(4.0);
    ASSERT_TRUE(Face().activeSelf()) << "the face's place on the card is never left empty";
    EXPECT_EQ(Face().GetComponent<Image>()->sprite, Match().drawSprites[0]);
    EXPECT_EQ(Plays("starComingSound", kGlobal), 2);
    EXPECT_EQ(Plays("starSparkleSound", kGlobal), 2);
}

TEST_F(TicTacToeMatch, LossShowsTheEnemysFaceAndNoStarsWithoutStarSounds) {
    // The computer (O) has three in a column and takes the fourth after the child's move.
    OpenMatch(2, kChildStarts, true, {0});
    // Half a second of thinking puts the answer 0.5 + 0.5 = 1 s after the child's move, just
    // inside the 1.05 s stepped below.
    Random::ScriptNextFloats({0.5F});
    Prefill(
        "EEE.."
        "....."
        "....."
        "....."
        "PPP..");
    app->StepSeconds(0.6);
    AudioSystem::ClearRecorded();
    // (2,2) neither completes the child's own three in row 4 nor blocks (0,3), so the computer's
    // winning square stays open.
    ASSERT_TRUE(Match().SquarePressed(2, 2));
    app->StepSeconds(1.05);
    Game5TicTacToeBoard& match = Match();
    ASSERT_TRUE(match.finished);
    EXPECT_EQ(match.gameState, eGameState::PLAYER_TWO_WIN);
    EXPECT_EQ(match.board.GetMark(0, 3), Mark::O);
    EXPECT_EQ(match.playerTwo.wins, 1);
    const double end = PlayTimes("enemyPlacedSound", kSounds).at(0);
    EXPECT_EQ(Plays("piggyLoseSounds_", kSounds), 1);
    for (Image* piece : match.piggyBoardImages) EXPECT_EQ(piece->sprite, "TicTacToe/PiggyPieceSad");
    EXPECT_EQ(Piece(12).sprite, "TicTacToe/PiggyPieceSad");
    // Prefill gives the computer's pieces picture 0; only a piece the match placed itself carries
    // the drawn enemy's picture 2.
    EXPECT_EQ(Piece(3).sprite, match.enemySprites[2]);

    app->StepSeconds(1.0);
    ASSERT_EQ(Plays("enemyWinsSound", kSounds), 1);
    EXPECT_NEAR(PlayTimes("enemyWinsSound", kSounds)[0] - end, 1.0, 1.5 / 60.0);

    app->StepSeconds(5.0);
    ASSERT_TRUE(EndPanelShows());
    EXPECT_TRUE(CardAnimator().IsInState("0star"));
    EXPECT_EQ(Headline(), "Try Again !");
    EXPECT_EQ(Plays("endPanelComingLoseSound", kSounds), 1);
    EXPECT_EQ(Plays("cameraSlide", kGlobal), 0);
    EXPECT_EQ(Face().GetComponent<Image>()->sprite, match.enemySprites[2]);
    // Long enough for stars to have sounded: a win plays all three within about 3.6 s of the panel
    // opening.
    app->StepSeconds(5.0);
    EXPECT_TRUE(Face().activeSelf());
    EXPECT_EQ(Plays("starComingSound", kGlobal), 0);
    EXPECT_EQ(Plays("starSparkleSound", kGlobal), 0);
}

TEST_F(TicTacToeMatch, FacePunchesTwiceAfterTheEndPanelOpens) {
    OpenMatch(0, kChildStarts);
    Prefill(kWinOnLastSquare);
    ASSERT_TRUE(Match().SquarePressed(1, 1));
    // The panel opens at 6 s and the face appears about a second later. The checks then fall at
    // 8.3 s and 10.3 s, inside the two punches, and at 9.3 s and 11.3 s, when the scale has to be
    // back at 1.
    app->StepSeconds(6.0 + 1.1);
    ASSERT_TRUE(Face().activeSelf());
    EXPECT_FLOAT_EQ(Face().transform().localScale().x, 1.0F);
    app->StepSeconds(1.2);
    EXPECT_NE(Face().transform().localScale().x, 1.0F) << "first punch";
    app->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Face().transform().localScale().x, 1.0F);
    app->StepSeconds(1.0);
    EXPECT_NE(Face().transform().localScale().x, 1.0F) << "second punch";
    app->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Face().transform().localScale().x, 1.0F);
}

TEST_F(TicTacToeMatch, PauseHoldsTheComputersPendingMove) {
    OpenMatch(0, kComputerStarts, true, {0});
    Random::ScriptNextFloats({1.0F});
    // The move is due at 0.5 + 1.0 = 1.5 s, so 0.8 s remain at the pause. Five paused seconds must
    // not use them up, and 0.85 s after resuming is just enough.
    app->StepSeconds(0.7);
    Match().ShowPausePanel();
    app->StepSeconds(5.0);
    EXPECT_EQ(Plays("enemyPlacedSound", kSounds), 0);
    Match().HidePausePanel();
    app->StepSeconds(0.85);
    EXPECT_EQ(Plays("enemyPlacedSound", kSounds), 1);
}

TEST_F(TicTacToeMatch, ReplayFromTheEndPanelReloadsTheMatchWithoutTheRules) {
    OpenMatch(0, kChildStarts, false);
    // Waits until the rules have faded in, since the close control ignores a tap while still
    // unseen.
    app->StepSeconds(1.7);
    EXPECT_TRUE(app->TapObject("HelpPanelClose"));
    Prefill(kWinOnLastSquare);
    ASSERT_TRUE(Match().SquarePressed(1, 1));
    app->StepSeconds(6.1);
    ASSERT_TRUE(EndPanelShows());
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    EXPECT_EQ(app->EventCount("completed_panel_game5tictactoe_button_clicked", "replay_button"), 1);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), Game5TicTacToeScene::kName);
    // The flag set on the first visit carries over, so the replay skips the rules although this
    // test opened with them.
    EXPECT_FALSE(Match().HelpPanel->gameObject().activeSelf());
    EXPECT_EQ(Match().gameState, eGameState::PLAYING);
    EXPECT_FALSE(Match().finished);
    EXPECT_EQ(Match().board.GetMark(1, 1), Mark::EMPTY);
}

TEST_F(TicTacToeMatch, AutoplayPlaysTheChildsSideToAnEnd) {
    LaunchOptions options;
    options.autoplay = true;
    Boot(options);
    // No draws are queued, so enemy, starter and result are open; the checks below hold for a win,
    // a loss or a draw.
    Open(Game5TicTacToeScene::kName);
    app->StepUntil(EndPanelShows, 120.0);
    EXPECT_TRUE(EndPanelShows());
    EXPECT_TRUE(Match().finished);
    EXPECT_NE(Match().gameState, eGameState::PLAYING);
    EXPECT_FALSE(Match().piggyBoardImages.empty());
}
