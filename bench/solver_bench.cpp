// Proving generated puzzles unique, for the four board sizes of the New command, on a
// fixed set of seeds. Beside it, where CaDiCaL is installed, the same proof by a
// generic SAT solver on a CNF of the same puzzles (written for this comparison only):
// one call finds a solution, a second call with that solution blocked finds none.
// Then grading those puzzles with the human-style techniques; generating by size and
// by difficulty, one seed after another; and 100 puzzles of 17 x 17 on one thread and
// on two.
//
// Counters: median_ms and max_ms over the seeds; median_cpu_ms the median processor
// time of the thread (the machine may be shared); sat_ratio on the SAT rows is the
// SAT solver's median divided by this solver's median for the same size; speedup on
// the batch with two jobs is the time with one job divided by its own, and cores_used
// the processor time of the batch divided by its time (the machine's other work
// shows there).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "solver/Generator.h"
#include "solver/Reasoner.h"
#include "solver/Solver.h"
#include "solver/Techniques.h"

#ifdef TEMBARILOX_HAVE_CADICAL
#include <cadical.hpp>
#endif

namespace tmb {
namespace {

using Clock = std::chrono::steady_clock;
using solver::Puzzle;

struct Size {
  int rows, cols;
  const char* name;
};
constexpr Size kSizes[] = {
    {10, 10, "10x10"}, {17, 17, "17x17"}, {31, 45, "31x45"}, {50, 64, "50x64"}};
constexpr std::uint64_t kSeeds = 7;

struct Generated {
  Puzzle puzzle;
  solver::Solution solution;
};

// The puzzles of one size for seeds 1..kSeeds, made once.
const std::vector<Generated>& PuzzlesOf(const Size& size) {
  static std::map<std::string, std::vector<Generated>> cache;
  std::vector<Generated>& puzzles = cache[size.name];
  if (puzzles.empty()) {
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      solver::GenerateOptions options;
      options.rows = size.rows;
      options.cols = size.cols;
      options.seed = seed;
      solver::GenerateResult made = solver::Generate(options);
      puzzles.push_back({std::move(made.puzzle), std::move(made.solution)});
    }
  }
  return puzzles;
}

// Median and largest of per-puzzle totals, in milliseconds per run.
void ReportTimes(benchmark::State& state, const std::vector<double>& seconds, double& median) {
  std::vector<double> perRun;
  for (double s : seconds) perRun.push_back(s * 1e3 / static_cast<double>(state.iterations()));
  std::sort(perRun.begin(), perRun.end());
  median = perRun[perRun.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["max_ms"] = perRun.back();
}

std::map<std::string, double> solverMedians;

void ProveUnique(benchmark::State& state, Size size) {
  const std::vector<Generated>& puzzles = PuzzlesOf(size);
  std::vector<double> seconds(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const Clock::time_point start = Clock::now();
      const solver::SolveResult result = solver::Solve(puzzles[i].puzzle, 2);
      seconds[i] += std::chrono::duration<double>(Clock::now() - start).count();
      if (result.count() != solver::Count::Unique) state.SkipWithError("not proved unique");
    }
  }
  ReportTimes(state, seconds, solverMedians[size.name]);
}

// The processor time of the calling thread, in seconds: on a machine shared with other
// work, the wall clock of one thread counts the time it waited too.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void ReportCpu(benchmark::State& state, std::vector<double> cpu) {
  std::sort(cpu.begin(), cpu.end());
  state.counters["median_cpu_ms"] =
      cpu[cpu.size() / 2] * 1e3 / static_cast<double>(state.iterations());
}

void GradePuzzles(benchmark::State& state, Size size) {
  const std::vector<Generated>& puzzles = PuzzlesOf(size);
  std::vector<double> seconds(puzzles.size()), cpu(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const Clock::time_point start = Clock::now();
      const double startCpu = ThreadSeconds();
      const solver::GradeResult grade = solver::Grade(puzzles[i].puzzle);
      seconds[i] += std::chrono::duration<double>(Clock::now() - start).count();
      cpu[i] += ThreadSeconds() - startCpu;
      benchmark::DoNotOptimize(grade.level);
    }
  }
  double median = 0;
  ReportTimes(state, seconds, median);
  ReportCpu(state, cpu);
}

// Generating, by size and difficulty, over a fixed set of seeds: the median time of
// one puzzle.
struct GenerateCase {
  int rows, cols;
  const char* name;
  std::uint64_t seeds;
};
constexpr GenerateCase kGenerateSizes[] = {{10, 10, "10x10", 7},     {17, 17, "17x17", 7},
                                           {31, 45, "31x45", 5},     {50, 64, "50x64", 7},
                                           {100, 100, "100x100", 3}, {150, 150, "150x150", 3},
                                           {252, 252, "252x252", 3}};
constexpr GenerateCase kDifficultySizes[] = {
    {10, 10, "10x10", 7}, {17, 17, "17x17", 7}, {31, 45, "31x45", 5}, {50, 64, "50x64", 7}};

void GeneratePuzzle(benchmark::State& state, GenerateCase size,
                    std::optional<solver::Difficulty> difficulty) {
  std::vector<double> seconds(size.seeds), cpu(size.seeds);
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= size.seeds; ++seed) {
      solver::GenerateOptions options;
      options.rows = size.rows;
      options.cols = size.cols;
      options.seed = seed;
      options.difficulty = difficulty;
      const Clock::time_point start = Clock::now();
      const double startCpu = ThreadSeconds();
      const bool finished = solver::Generate(options).finished;
      seconds[seed - 1] += std::chrono::duration<double>(Clock::now() - start).count();
      cpu[seed - 1] += ThreadSeconds() - startCpu;
      if (!finished) state.SkipWithError("not finished");
    }
  }
  double median = 0;
  ReportTimes(state, seconds, median);
  ReportCpu(state, cpu);
}

// 100 puzzles of 17 x 17, seeds 1..100, on one thread and on two.
double batchOneJob = 0;

// The processor time of the whole process, in seconds.
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void GenerateBatch(benchmark::State& state, int jobs) {
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const double startCpu = ProcessSeconds();
    solver::GenerateOptions options;
    options.rows = options.cols = 17;
    int made = 0;
    solver::GenerateMany(options, 100, jobs, [&](std::uint64_t, const solver::GenerateResult& r) {
      made += r.finished;
      return true;
    });
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    cpu += ProcessSeconds() - startCpu;
    if (made != 100) state.SkipWithError("not all finished");
  }
  // How many processors the batch had on average: below the jobs when the machine
  // is busy with other work.
  state.counters["cores_used"] = cpu / seconds;
  seconds /= static_cast<double>(state.iterations());
  state.counters["batch_ms"] = seconds * 1e3;
  if (jobs == 1) batchOneJob = seconds;
  if (jobs > 1 && batchOneJob > 0) state.counters["speedup"] = batchOneJob / seconds;
}

#ifdef TEMBARILOX_HAVE_CADICAL

// The CNF: per white cell one variable for each of its five states (exactly one
// holds) and one for each of its four quarters being white; around every grid point
// no run of white quarters of length 1, 3, 5, 6 or 7; per numbered clue, exactly
// that many neighbours not holding nothing. Clauses end with 0.
struct Cnf {
  std::vector<int> clauses;
  std::vector<int> stateVar;  // per interior cell: first state variable, 0 for black
};

Cnf Encode(const Puzzle& p) {
  // Quarters 0 top, 1 right, 2 bottom, 3 left; which states leave them white.
  static const bool kWhite[5][4] = {
      {true, true, true, true},    // nothing
      {false, true, true, false},  // left-top triangle
      {true, false, false, true},  // right-bottom triangle
      {true, true, false, false},  // left-bottom triangle
      {false, false, true, true},  // right-top triangle
  };
  Cnf cnf;
  auto white = [&](int r, int c) {
    return r >= 1 && r <= p.rows && c >= 1 && c <= p.cols && p.At(r, c) == solver::kWhiteCell;
  };
  int next = 1;
  cnf.stateVar.assign(p.cells.size(), 0);
  std::vector<int> quarterVar(p.cells.size(), 0);
  for (std::size_t k = 0; k < p.cells.size(); ++k) {
    if (p.cells[k] != solver::kWhiteCell) continue;
    cnf.stateVar[k] = next;
    quarterVar[k] = next + 5;
    next += 9;
  }
  auto clause = [&](std::initializer_list<int> lits) {
    cnf.clauses.insert(cnf.clauses.end(), lits);
    cnf.clauses.push_back(0);
  };
  for (std::size_t k = 0; k < p.cells.size(); ++k) {
    const int x = cnf.stateVar[k];
    if (!x) continue;
    clause({x, x + 1, x + 2, x + 3, x + 4});
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) clause({-(x + a), -(x + b)});
    for (int q = 0; q < 4; ++q) {
      const int v = quarterVar[k] + q;
      std::vector<int> any = {-v};
      for (int s = 0; s < 5; ++s) {
        if (kWhite[s][q]) {
          any.push_back(x + s);
          clause({-(x + s), v});
        } else {
          clause({-(x + s), -v});
        }
      }
      cnf.clauses.insert(cnf.clauses.end(), any.begin(), any.end());
      cnf.clauses.push_back(0);
    }
  }
  // 0 stands for a wedge that is never white (black and border cells).
  auto quarter = [&](int r, int c, int q) {
    return white(r, c) ? quarterVar[static_cast<std::size_t>((r - 1) * p.cols + c - 1)] + q : 0;
  };
  for (int r = 0; r <= p.rows; ++r) {
    for (int c = 0; c <= p.cols; ++c) {
      // Round the point below-right of cell (r, c), starting right and turning up.
      const int w[8] = {quarter(r, c + 1, 2),     quarter(r, c + 1, 3),    quarter(r, c, 1),
                        quarter(r, c, 2),         quarter(r + 1, c, 0),    quarter(r + 1, c, 1),
                        quarter(r + 1, c + 1, 3), quarter(r + 1, c + 1, 0)};
      for (int length : {1, 3, 5, 6, 7}) {
        for (int i = 0; i < 8; ++i) {
          // No run of exactly `length` white wedges starting at i.
          std::vector<int> lits;
          bool satisfied = false;
          for (int k = 0; k < length; ++k) {
            const int v = w[(i + k) % 8];
            if (!v) satisfied = true;
            lits.push_back(-v);
          }
          for (int end : {(i + 7) % 8, (i + length) % 8}) {
            if (w[end] && std::find(lits.begin(), lits.end(), w[end]) == lits.end())
              lits.push_back(w[end]);
          }
          if (satisfied) continue;
          cnf.clauses.insert(cnf.clauses.end(), lits.begin(), lits.end());
          cnf.clauses.push_back(0);
        }
      }
    }
  }
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.cols; ++c) {
      const int n = p.At(r, c);
      if (n > 4) continue;
      std::vector<int> nothing;  // "holds nothing" of each white neighbour
      for (auto [rr, cc] : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
        if (white(rr, cc)) nothing.push_back(cnf.stateVar[(rr - 1) * p.cols + cc - 1]);
      }
      const int m = static_cast<int>(nothing.size());
      for (int set = 0; set < (1 << m); ++set) {
        const int size = __builtin_popcount(static_cast<unsigned>(set));
        // At most n triangles: among any n + 1 neighbours one holds nothing. At least
        // n: among any m - n + 1 one holds a triangle.
        if (size != n + 1 && size != m - n + 1) continue;
        for (int sign : {1, -1}) {
          if ((sign > 0 ? n + 1 : m - n + 1) != size) continue;
          for (int j = 0; j < m; ++j)
            if (set >> j & 1) cnf.clauses.push_back(sign * nothing[static_cast<std::size_t>(j)]);
          cnf.clauses.push_back(0);
        }
      }
      if (n > m) cnf.clauses.push_back(0);
    }
  }
  return cnf;
}

// Solves, blocks the solution found and solves again: true when the first call found
// exactly `expected` and the second found nothing.
bool SatProvesUnique(const Cnf& cnf, const solver::Solution& expected) {
  CaDiCaL::Solver sat;
  for (int lit : cnf.clauses) sat.add(lit);
  if (sat.solve() != 10) return false;
  bool same = true;
  std::vector<int> block;
  for (std::size_t k = 0; k < cnf.stateVar.size(); ++k) {
    const int x = cnf.stateVar[k];
    if (!x) continue;
    int state = -1;
    for (int s = 0; s < 5; ++s)
      if (sat.val(x + s) > 0) state = s;
    same = same && state == expected[k];
    block.push_back(-(x + state));
  }
  for (int lit : block) sat.add(lit);
  sat.add(0);
  return same && sat.solve() == 20;
}

void SatProveUnique(benchmark::State& state, Size size) {
  const std::vector<Generated>& puzzles = PuzzlesOf(size);
  std::vector<Cnf> cnfs;
  for (const Generated& g : puzzles) cnfs.push_back(Encode(g.puzzle));
  std::vector<double> seconds(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const Clock::time_point start = Clock::now();
      const bool unique = SatProvesUnique(cnfs[i], puzzles[i].solution);
      seconds[i] += std::chrono::duration<double>(Clock::now() - start).count();
      if (!unique) state.SkipWithError("the SAT solver disagrees");
    }
  }
  double median = 0;
  ReportTimes(state, seconds, median);
  const auto ours = solverMedians.find(size.name);
  if (ours != solverMedians.end() && ours->second > 0) {
    state.counters["sat_ratio"] = median / ours->second;
  }
}

#endif

const bool registered = [] {
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark((std::string("ProveUnique/") + size.name).c_str(), ProveUnique,
                                 size)
        ->Unit(benchmark::kMillisecond);
  }
#ifdef TEMBARILOX_HAVE_CADICAL
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark((std::string("SatProveUnique/") + size.name).c_str(),
                                 SatProveUnique, size)
        ->Unit(benchmark::kMillisecond);
  }
#endif
  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark((std::string("Grade/") + size.name).c_str(), GradePuzzles, size)
        ->Unit(benchmark::kMillisecond);
  }
  for (const GenerateCase& size : kGenerateSizes) {
    benchmark::RegisterBenchmark((std::string("Generate/") + size.name).c_str(), GeneratePuzzle,
                                 size, std::nullopt)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (const GenerateCase& size : kDifficultySizes) {
    for (const solver::DifficultyInfo& d : solver::kDifficulties) {
      benchmark::RegisterBenchmark(
          (std::string("Generate/") + size.name + "/" + std::string(d.name)).c_str(),
          GeneratePuzzle, size, std::optional(d.difficulty))
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
  for (int jobs : {1, 2}) {
    benchmark::RegisterBenchmark(("GenerateBatch/17x17x100/jobs:" + std::to_string(jobs)).c_str(),
                                 GenerateBatch, jobs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
}  // namespace tmb
