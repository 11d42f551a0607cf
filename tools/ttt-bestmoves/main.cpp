// ttt-bestmoves BOARD MARK DIFFICULTY
//   BOARD       25 characters '.', 'X' or 'O'; square (x, y) at index 5 * x + y
//   MARK        X or O, the computer's mark
//   DIFFICULTY  EASY, NORMAL, HARD or IMPOSSIBLE
// Prints every best move of the computer as "x y score", one a line, in search order.
#include "game/minigames/tictactoe/Ai.h"
#include "game/minigames/tictactoe/Board.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Exit code for a command line that cannot be used; a finished search returns 0.
constexpr int BadArguments = 2;

void PrintUsage() {
    std::fputs(
        "usage: ttt-bestmoves BOARD MARK DIFFICULTY\n"
        "  BOARD       25 characters '.', 'X' or 'O'; square (x, y) at index 5*x+y\n"
        "  MARK        X or O, the computer's mark\n"
        "  DIFFICULTY  EASY, NORMAL, HARD or IMPOSSIBLE\n",
        stderr);
}

// Returns the exit code, so that main can report a problem and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "ttt-bestmoves: %s\n", message.c_str());
    PrintUsage();
    return BadArguments;
}

// Gives no board if the length is wrong or a character is not one of the three, lower-case x and o
// included.
std::optional<Board> ParseBoard(std::string_view text) {
    // Checked first, because the loop below reads text at every index up to the last square.
    if (text.size() != static_cast<std::size_t>(Board::Side) * Board::Side) return std::nullopt;
    Board board;
    for (int i = 0; i < Board::Side * Board::Side; ++i) {
        // Reverses index = 5 * x + y: index 13 gives x = 13 / 5 = 2 and y = 13 % 5 = 3.
        const BoardPosition pos(i / Board::Side, i % Board::Side);
        switch (text[i]) {
            case '.':
                break;
            case 'X':
                // Marks are placed in index order, which need not be the order in which they were
                // played.
                board.ApplyMove(pos, Board::eBoardMark::X);
                break;
            case 'O':
                board.ApplyMove(pos, Board::eBoardMark::O);
                break;
            default:
                return std::nullopt;
        }
    }
    return board;
}

// The whole word must match in upper case; "hard" or "HAR" gives no value.
std::optional<Ai::eAiDifficulty> ParseDifficulty(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Ai::eAiDifficulty>, 4> names{{
        {"EASY", Ai::eAiDifficulty::EASY},
        {"NORMAL", Ai::eAiDifficulty::NORMAL},
        {"HARD", Ai::eAiDifficulty::HARD},
        {"IMPOSSIBLE", Ai::eAiDifficulty::IMPOSSIBLE},
    }};
    for (const auto& [name, difficulty] : names) {
        if (text == name) return difficulty;
    }
    return std::nullopt;
}

// The shortest text that reads back as the same float, so scores compare exactly.
std::string ScoreText(float score) {
    // The shortest form of a float, with sign and exponent, fits well within 32 characters, so the
    // conversion result is not tested for an error.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), score);
    // to_chars writes no terminating zero; result.ptr marks the end of the text.
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

int main(int argc, char** argv) {
    // argc also counts the program name, hence 4 for three arguments and the subtraction in the
    // message.
    if (argc != 4) return Fail("expected 3 arguments, got " + std::to_string(argc - 1));
    // The views point into argv, which lasts as long as the program, so nothing needs copying.
    const std::string_view boardText = argv[1];
    const std::string_view markText = argv[2];
    const std::string_view difficultyText = argv[3];

    // Arguments are checked from left to right and the first bad one ends the run, so a usage
    // error never leaves partial results on standard output.
    const std::optional<Board> board = ParseBoard(boardText);
    if (!board)
        return Fail("BOARD must be 25 characters of '.', 'X' and 'O', got \"" + std::string(boardText) +
                    "\"");
    if (markText != "X" && markText != "O")
        return Fail("MARK must be X or O, got \"" + std::string(markText) + "\"");
    const std::optional<Ai::eAiDifficulty> difficulty = ParseDifficulty(difficultyText);
    if (!difficulty) {
        return Fail("DIFFICULTY must be EASY, NORMAL, HARD or IMPOSSIBLE, got \"" +
                    std::string(difficultyText) + "\"");
    }

    Ai ai;
    // Anything but X or O was turned away above, so a mark that is not X must be O here.
    ai.SetMark(markText == "X" ? Board::eBoardMark::X : Board::eBoardMark::O);
    ai.SetDifficulty(*difficulty);
    // Both settings are made before the search is asked for. The moves are printed in the order
    // BestMoves returns them, without sorting, and an empty result prints nothing and still exits
    // with 0.
    for (const Ai::Move& move : ai.BestMoves(*board)) {
        std::printf("%d %d %s\n", move.pos.x, move.pos.y, ScoreText(move.score).c_str());
    }
    return 0;
}
