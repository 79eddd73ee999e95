// The author's status after one clue change, as the editor asks for it after every
// change: uniqueness and grade (or the cells where two solutions differ, or a small
// set of clues that allows none). On the 50 x 64 sample puzzles and on 100 x 100
// puzzles made by the generator here, each with one clue changed in the middle of the
// board:
//
//   add     a black cell without number gets the number its solution has (it stays
//           unique: the usual step while a puzzle is built)
//   remove  a clue taken away (it often gets several solutions)
//   wrong   a clue made one less (or 1 for a 0): mostly no solution, and the small
//           clue set is looked for too; counter none: how many puzzles had none
//
// Counters: median_ms and max_ms over the puzzles; target_ms the time the status
// must stay under (100 ms at 50 x 64, 500 ms at 100 x 100).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "solver/Author.h"
#include "solver/Generator.h"

namespace tmb {
namespace {

using Clock = std::chrono::steady_clock;

enum class Change { Add, Remove, Wrong };

std::vector<Puzzle> Samples50x64() {
  std::vector<Puzzle> out;
  for (const char* name : {"S101", "S102", "S201", "S202", "S301", "S302"}) {
    const std::string path = std::string(TEMBARILOX_SAMPLES) + "/Tembarilox" + name + ".txt";
    out.push_back(ParsePuzzleText(ReadWholeFile(path), false).puzzle);
  }
  return out;
}

std::vector<Puzzle> Generated100x100() {
  std::vector<Puzzle> out;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    solver::GenerateOptions options;
    options.rows = options.cols = 100;
    options.seed = seed;
    out.push_back(solver::Generate(options).puzzle);
  }
  return out;
}

const std::vector<Puzzle>& PuzzlesOf(int size) {
  static std::map<int, std::vector<Puzzle>> cache;
  std::vector<Puzzle>& puzzles = cache[size];
  if (puzzles.empty()) puzzles = size == 50 ? Samples50x64() : Generated100x100();
  return puzzles;
}

// The puzzle with one clue changed: the cell nearest the middle of those the change
// applies to.
Puzzle Changed(const Puzzle& p, Change change) {
  const solver::Solution solution = solver::Solve(p, 1).solutions.at(0);
  int best = -1, bestDistance = 1 << 30;
  for (int k = 0; k < static_cast<int>(p.cells.size()); ++k) {
    const std::uint8_t cell = p.cells[static_cast<std::size_t>(k)];
    if (change == Change::Add ? cell != kNoClue : cell > 4) continue;
    const int r = k / p.cols + 1, c = k % p.cols + 1;
    const int distance = std::abs(2 * r - p.rows) + std::abs(2 * c - p.cols);
    if (distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  Puzzle out = p;
  std::uint8_t& cell = out.cells.at(static_cast<std::size_t>(best));
  const int r = best / p.cols + 1, c = best % p.cols + 1;
  switch (change) {
    case Change::Add: {
      int n = 0;
      for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int rr = r + dr, cc = c + dc;
        if (rr < 1 || rr > p.rows || cc < 1 || cc > p.cols) continue;
        n += IsTriangle(ToMark(solution[static_cast<std::size_t>((rr - 1) * p.cols + cc - 1)]));
      }
      cell = static_cast<std::uint8_t>(n);
      break;
    }
    case Change::Remove:
      cell = kNoClue;
      break;
    case Change::Wrong:
      cell = static_cast<std::uint8_t>(cell == 0 ? 1 : cell - 1);
      break;
  }
  return out;
}

void StatusAfterChange(benchmark::State& state, int size, Change change, double target) {
  std::vector<Puzzle> changed;
  for (const Puzzle& p : PuzzlesOf(size)) changed.push_back(Changed(p, change));
  std::vector<double> seconds(changed.size());
  double none = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < changed.size(); ++i) {
      const Clock::time_point start = Clock::now();
      const solver::AuthorStatus status =
          solver::CheckStatus(changed[i], solver::AuthorLimits::Within(std::chrono::seconds(20)));
      seconds[i] += std::chrono::duration<double>(Clock::now() - start).count();
      if (status.uniqueness == solver::Uniqueness::Undecided) state.SkipWithError("undecided");
      if (change == Change::Add && status.uniqueness != solver::Uniqueness::Unique) {
        state.SkipWithError("not unique after a right number");
      }
      none += status.uniqueness == solver::Uniqueness::None;
    }
  }
  std::vector<double> perRun;
  for (double s : seconds) perRun.push_back(s * 1e3 / static_cast<double>(state.iterations()));
  std::sort(perRun.begin(), perRun.end());
  state.counters["median_ms"] = perRun[perRun.size() / 2];
  state.counters["max_ms"] = perRun.back();
  state.counters["target_ms"] = target;
  state.counters["none"] = none / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(StatusAfterChange, 50x64_add, 50, Change::Add, 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusAfterChange, 50x64_remove, 50, Change::Remove, 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusAfterChange, 50x64_wrong, 50, Change::Wrong, 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusAfterChange, 100x100_add, 100, Change::Add, 500.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusAfterChange, 100x100_remove, 100, Change::Remove, 500.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusAfterChange, 100x100_wrong, 100, Change::Wrong, 500.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tmb
