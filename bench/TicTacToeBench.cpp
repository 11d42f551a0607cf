// The computer's tic-tac-toe move, pruned search against the plain full-width one, on the
// same positions in one run. The search holds the frame, so the opening move at depth 3
// (the largest search the match makes) is the figure that matters.
#include "bench/reference/ReferenceAi.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/minigames/tictactoe/Ai.h"
#include "game/minigames/tictactoe/Board.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr int MatchDepth = 3;

// Square (x, y) at index 5 * x + y: an open board, one that forces a block, a crowded one.
constexpr std::array<std::string_view, 3> MidGameLabels{"open", "block", "crowded"};
constexpr std::array<std::string_view, 3> MidGamePositions{
    "X...."
    ".O..."
    "..X.."
    "....."
    ".....",
    "X..O."
    ".XO.."
    "..X.O"
    ".O..."
    "....X",
    "XO.X."
    ".OX.O"
    "X.XO."
    ".O..X"
    "O.X.O",
};

Board BoardFrom(std::string_view text) {
    Board board;
    for (int i = 0; i < Board::Side * Board::Side; ++i) {
        const BoardPosition pos(i / Board::Side, i % Board::Side);
        if (text[i] == 'X') board.ApplyMove(pos, Board::eBoardMark::X);
        if (text[i] == 'O') board.ApplyMove(pos, Board::eBoardMark::O);
    }
    return board;
}

void RunOptimised(benchmark::State& state, const Board& board) {
    const Engine engine;
    Random::Seed(1U);
    Ai ai;
    ai.SetDifficulty(Ai::eAiDifficulty::HARD);
    for (auto _ : state) benchmark::DoNotOptimize(ai.MakeMove(Board::eBoardMark::O, board));
}

void RunReference(benchmark::State& state, const Board& board) {
    const Engine engine;
    Random::Seed(1U);
    const ReferenceAi reference(Board::eBoardMark::O, MatchDepth);
    for (auto _ : state) benchmark::DoNotOptimize(Ai::ChooseMove(reference.BestMoves(board)));
}

void BM_TicTacToeOpening_Optimised(benchmark::State& state) { RunOptimised(state, Board()); }
void BM_TicTacToeOpening_Reference(benchmark::State& state) { RunReference(state, Board()); }

void BM_TicTacToeMidGame_Optimised(benchmark::State& state) {
    state.SetLabel(std::string(MidGameLabels[static_cast<std::size_t>(state.range(0))]));
    RunOptimised(state, BoardFrom(MidGamePositions[static_cast<std::size_t>(state.range(0))]));
}
void BM_TicTacToeMidGame_Reference(benchmark::State& state) {
    state.SetLabel(std::string(MidGameLabels[static_cast<std::size_t>(state.range(0))]));
    RunReference(state, BoardFrom(MidGamePositions[static_cast<std::size_t>(state.range(0))]));
}

}  // namespace

BENCHMARK(BM_TicTacToeOpening_Optimised)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicTacToeOpening_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicTacToeMidGame_Optimised)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicTacToeMidGame_Reference)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
