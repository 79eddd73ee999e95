// Speed of the rule engine and of replaying saved games.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/FileIO.h"
#include "play/Recovery.h"
#include "play/Session.h"

namespace tmb {
namespace {

std::string EmptyPuzzle(int rows, int cols) {
  char header[16];
  std::snprintf(header, sizeof header, "%4d%4d\r\n", rows, cols);
  std::string text = header;
  for (int r = 0; r < rows; ++r) text += std::string(static_cast<std::size_t>(cols), '.') + "\r\n";
  return text;
}

void LoadEmpty(Session& game, int rows, int cols) { game.LoadText(EmptyPuzzle(rows, cols), false); }

// A saved game on the 50 x 64 board whose history is full: 65535 accepted moves of
// random play, mostly triangles.
std::string FullSavedGame() {
  Session game;
  LoadEmpty(game, 50, 64);
  std::mt19937 rng(99);
  while (game.history().Count() < kMaxMoves) {
    const auto r = static_cast<std::int16_t>(1 + rng() % 50);
    const auto c = static_cast<std::int16_t>(1 + rng() % 64);
    game.ApplyMove(r, c, ToMark(static_cast<std::uint8_t>(rng() % 6)));
  }
  return game.PuzzleText(true);
}

void BM_ReplayFullSavedGame(benchmark::State& state) {
  const std::string text = FullSavedGame();
  Session game;
  for (auto _ : state) {
    game.LoadText(text, true);
    benchmark::DoNotOptimize(game.history().Count());
  }
  state.counters["moves"] = game.history().Count();
}
BENCHMARK(BM_ReplayFullSavedGame)->Unit(benchmark::kMillisecond);

// Lone triangles and dots placed and taken away again on the largest board: no chain
// ever closes.
void BM_ApplyMoveSingle(benchmark::State& state) {
  Board board;
  board.LoadPuzzle(Puzzle(252, 252));
  MoveHistory history;
  std::mt19937 rng(5);
  std::vector<std::pair<std::int16_t, std::int16_t>> cells;
  for (int i = 0; i < 4096; ++i) {
    // Every third row and column: no two marks are neighbours.
    cells.emplace_back(static_cast<std::int16_t>(1 + 3 * (rng() % 84)),
                       static_cast<std::int16_t>(1 + 3 * (rng() % 84)));
  }
  std::size_t i = 0;
  Mark mark = Mark::FuchiLT;
  for (auto _ : state) {
    const auto [r, c] = cells[i];
    const Mark current = board.At(r, c).mark;
    history.Apply(board, r, c, current == Mark::Empty ? mark : Mark::Empty);
    if (++i == cells.size()) {
      i = 0;
      mark = ToMark(static_cast<std::uint8_t>(MarkCode(mark) % 5 + 1));
    }
    if (history.Full()) history.Clear();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyMoveSingle);

// Rectangles of a x a triangles on each edge built and torn down again; reported per
// triangle placed or removed.
void BM_ApplyMoveRectangles(benchmark::State& state) {
  const int a = static_cast<int>(state.range(0));
  Board board;
  board.LoadPuzzle(Puzzle(252, 252));
  MoveHistory history;
  struct P {
    std::int16_t r, c;
    Mark m;
  };
  std::vector<P> tri;
  const int y0 = 10, x0 = 10 + a;
  for (int k = 0; k < a; ++k)
    tri.push_back(
        {static_cast<std::int16_t>(y0 + k), static_cast<std::int16_t>(x0 - 1 - k), Mark::FuchiLT});
  for (int k = 0; k < a; ++k)
    tri.push_back({static_cast<std::int16_t>(y0 + a + k), static_cast<std::int16_t>(x0 - a + k),
                   Mark::FuchiLB});
  for (int k = 0; k < a; ++k)
    tri.push_back({static_cast<std::int16_t>(y0 + 2 * a - 1 - k), static_cast<std::int16_t>(x0 + k),
                   Mark::FuchiRB});
  for (int k = 0; k < a; ++k)
    tri.push_back({static_cast<std::int16_t>(y0 + a - 1 - k),
                   static_cast<std::int16_t>(x0 + a - 1 - k), Mark::FuchiRT});
  for (auto _ : state) {
    for (const P& p : tri) history.Apply(board, p.r, p.c, p.m);
    for (const P& p : tri) history.Apply(board, p.r, p.c, Mark::Empty);
    if (history.Count() > kMaxMoves - 200) history.Clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tri.size()) * 2);
}
BENCHMARK(BM_ApplyMoveRectangles)->Arg(1)->Arg(5)->Arg(10)->Arg(20);

// A game of `moves` accepted moves of random play on the 50 x 64 board.
void PlayRandom(Session& game, int moves) {
  LoadEmpty(game, 50, 64);
  game.Start();
  std::mt19937 rng(7);
  while (game.history().Count() < moves) {
    const auto r = static_cast<std::int16_t>(1 + rng() % 50);
    const auto c = static_cast<std::int16_t>(1 + rng() % 64);
    game.ApplyMove(r, c, ToMark(static_cast<std::uint8_t>(rng() % 6)));
  }
}

// The recovery copy of a game of N moves: built on the window's thread (the saved-game
// text and its header), at most once a second however fast the moves come.
void BM_RecoveryCopyBuild(benchmark::State& state) {
  Session game;
  PlayRandom(game, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatRecovery(TakeRecoveryCopy(game, "Tembarilox.txt")));
  }
  state.counters["bytes"] =
      static_cast<double>(FormatRecovery(TakeRecoveryCopy(game, "Tembarilox.txt")).size());
}
BENCHMARK(BM_RecoveryCopyBuild)->Arg(100)->Arg(1000)->Arg(10000)->Arg(kMaxMoves);

// The copy built and put on disk as the window's writer thread does it: a temporary
// file, flushed to the disk, renamed over the old copy.
void BM_RecoveryCopyBuildAndWrite(benchmark::State& state) {
  Session game;
  PlayRandom(game, static_cast<int>(state.range(0)));
  const std::string path =
      (std::filesystem::temp_directory_path() / "tmb-bench-recovery.txt").string();
  for (auto _ : state) {
    WriteFileReplacing(path, FormatRecovery(TakeRecoveryCopy(game, "Tembarilox.txt")));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_RecoveryCopyBuildAndWrite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(kMaxMoves)
    ->Unit(benchmark::kMicrosecond);

// One move in a game of N moves, alone (what the window does per move: the copy is
// only asked for, its timer gathers the moves of a second), and with a copy built
// after every move (what an uncoalesced copy would cost the window's thread). The
// move is a dot on a free cell, taken back after each round so the game keeps N moves.
void MoveWithCopy(benchmark::State& state, bool copyEachMove) {
  Session game;
  PlayRandom(game, static_cast<int>(state.range(0)));
  const Board& board = game.board();
  std::int16_t row = 1, col = 1;
  while (board.At(row, col).mark != Mark::Empty) col = static_cast<std::int16_t>(col % 64 + 1);
  for (auto _ : state) {
    game.ApplyMove(row, col, Mark::Dot);
    if (copyEachMove) benchmark::DoNotOptimize(FormatRecovery(TakeRecoveryCopy(game, {})));
    game.Undo();
  }
}
void BM_MoveCopyCoalesced(benchmark::State& state) { MoveWithCopy(state, false); }
void BM_MoveCopyEveryMove(benchmark::State& state) { MoveWithCopy(state, true); }
BENCHMARK(BM_MoveCopyCoalesced)->Arg(1000)->Arg(10000);
BENCHMARK(BM_MoveCopyEveryMove)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace tmb
