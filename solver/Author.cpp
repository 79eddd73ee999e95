#include "solver/Author.h"

#include <algorithm>

#include "board/Cell.h"
#include "platform/Errors.h"
#include "solver/Engine.h"
#include "solver/Reasoner.h"

namespace tmb::solver {

namespace {

using Clock = std::chrono::steady_clock;

std::size_t IndexOf(const Puzzle& puzzle, int r, int c) {
  return static_cast<std::size_t>((r - 1) * puzzle.cols + c - 1);
}

bool IsNumbered(std::uint8_t cell) { return cell <= 4; }

SolveOptions SolveWithin(const AuthorLimits& limits, int limit) {
  SolveOptions options;
  options.limit = limit;
  options.deadline = limits.deadline;
  options.cancel = limits.cancel;
  return options;
}

// The triangles beside (r, c) in the solution.
int TrianglesBeside(const Puzzle& puzzle, const Solution& solution, int r, int c) {
  int count = 0;
  const int sides[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
  for (const auto& s : sides) {
    if (s[0] < 1 || s[0] > puzzle.rows || s[1] < 1 || s[1] > puzzle.cols) continue;
    if (IsTriangle(solution[IndexOf(puzzle, s[0], s[1])])) ++count;
  }
  return count;
}

// The techniques on the puzzle from the empty board, noting where each was first
// needed: fills uniqueness (Unique when they finish, None on a contradiction,
// Undecided otherwise) and the grade of the status.
void RunTechniques(const Puzzle& puzzle, const AuthorLimits& limits, AuthorStatus& status) {
  Engine engine(puzzle.rows, puzzle.cols);
  PlaceClues(engine, puzzle);
  engine.QueueAll();
  std::array<int, kTechniqueCount> first;
  first.fill(-1);
  Reasoner reasoner(engine);
  reasoner.SetDeadline(limits.deadline, limits.cancel);
  Reasoner::Observer observer;
  observer.onDeduction = [&](const Deduction& d) {
    int& where = first[static_cast<std::size_t>(d.technique)];
    if (where < 0 && d.to > d.from) where = d.first;
  };
  const Progress progress = reasoner.Run(kTopLevel, observer);
  status.uniqueness = progress == Progress::Solved          ? Uniqueness::Unique
                      : progress == Progress::Contradiction ? Uniqueness::None
                                                            : Uniqueness::Undecided;
  status.deductions = reasoner.deductions();
  if (progress != Progress::Solved) return;
  status.level = reasoner.level();
  if (status.level > 0) status.difficulty = DifficultyOfLevel(status.level).difficulty;
  for (int t = kTechniqueCount - 1; t >= 0; --t) {
    if (first[static_cast<std::size_t>(t)] < 0) continue;
    status.hardest = static_cast<Technique>(t);
    status.hardestRow = engine.RowOf(first[static_cast<std::size_t>(t)]);
    status.hardestCol = engine.ColOf(first[static_cast<std::size_t>(t)]);
    break;
  }
}

// What a search's count of solutions says of the puzzle.
Uniqueness UniquenessOf(Count count) {
  switch (count) {
    case Count::Unique:
      return Uniqueness::Unique;
    case Count::Multiple:
      return Uniqueness::Several;
    case Count::None:
      return Uniqueness::None;
    case Count::Unknown:
      break;
  }
  return Uniqueness::Undecided;
}

// Uniqueness and level alone (level -1 unless unique; 0 for a unique puzzle that needs
// search), the techniques first and a search where they stop short.
struct Verdict {
  Uniqueness uniqueness = Uniqueness::Undecided;
  int level = -1;
};

Verdict Judge(const Puzzle& puzzle, const AuthorLimits& limits) {
  AuthorStatus status;
  RunTechniques(puzzle, limits, status);
  if (status.uniqueness == Uniqueness::Unique) return {Uniqueness::Unique, status.level};
  if (status.uniqueness == Uniqueness::None) return {Uniqueness::None, -1};
  if (limits.TimeIsUp()) return {};
  const Uniqueness found = UniquenessOf(Solve(puzzle, SolveWithin(limits, 2)).count());
  return {found, found == Uniqueness::Unique ? 0 : -1};
}

// A white cell made black with the count a solution of the puzzle so changed has
// beside it; the candidates are the cells where the two solutions differ, then the
// white cells beside them.
Suggestion NewBlackCell(const Puzzle& puzzle, const CellList& differ, const AuthorLimits& limits) {
  CellList candidates = differ;
  for (const auto& [r, c] : differ) {
    const int sides[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& s : sides) {
      if (s[0] < 1 || s[0] > puzzle.rows || s[1] < 1 || s[1] > puzzle.cols) continue;
      if (puzzle.IsWhite(s[0], s[1])) candidates.emplace_back(s[0], s[1]);
    }
  }
  Suggestion out;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const auto [r, c] = candidates[k];
    Puzzle changed = puzzle;
    changed.At(r, c) = kNoClue;
    const SolveResult solved = Solve(changed, SolveWithin(limits, 1));
    if (solved.count() == Count::Unknown) return out;
    if (solved.solutions.empty()) continue;
    out.kind = Suggestion::Kind::NewBlack;
    out.row = r;
    out.col = c;
    out.clue = static_cast<std::uint8_t>(TrianglesBeside(changed, solved.solutions[0], r, c));
    out.other = static_cast<int>(differ.size());
    out.reason = "no black cell tells the two solutions apart; they differ in " +
                 std::to_string(differ.size()) + " cells, " +
                 (k < differ.size() ? "this one among them" : "one of them beside this one");
    return out;
  }
  out.reason = "no change found";
  return out;
}

}  // namespace

AuthorLimits AuthorLimits::Within(std::chrono::steady_clock::duration time,
                                  const std::atomic<bool>* cancel) {
  return AuthorLimits{Clock::now() + time, cancel};
}

bool AuthorLimits::TimeIsUp() const {
  return Clock::now() > deadline || (cancel && cancel->load(std::memory_order_relaxed));
}

CellList DifferingCells(const Puzzle& puzzle, const Solution& a, const Solution& b) {
  CellList cells;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      if (a[IndexOf(puzzle, r, c)] != b[IndexOf(puzzle, r, c)]) cells.emplace_back(r, c);
    }
  }
  return cells;
}

std::optional<CellList> SmallClueSet(Puzzle puzzle, const AuthorLimits& limits) {
  std::vector<std::size_t> open;
  for (std::size_t k = 0; k < puzzle.cells.size(); ++k) {
    if (IsNumbered(puzzle.cells[k])) open.push_back(k);
  }
  // Clues are taken away in blocks, halved each round down to one clue: a block goes
  // when the rest still allow no solution. The clues that make the contradiction are
  // few, so most of the board goes in a few large blocks; the last round, clue by clue,
  // leaves only clues that are each needed, as taking clues away never takes a
  // solution away. A proof that needs more nodes than the board has cells keeps its
  // block (the set is then small, not always the smallest).
  const std::uint64_t nodes = std::max<std::uint64_t>(1000, puzzle.cells.size());
  for (std::size_t block = std::max<std::size_t>(1, open.size() / 2);; block /= 2) {
    std::vector<std::size_t> kept;
    for (std::size_t from = 0; from < open.size(); from += block) {
      const std::size_t to = std::min(open.size(), from + block);
      std::vector<std::uint8_t> clues;
      for (std::size_t k = from; k < to; ++k) {
        clues.push_back(puzzle.cells[open[k]]);
        puzzle.cells[open[k]] = kNoClue;
      }
      SolveOptions options = SolveWithin(limits, 1);
      options.nodes = nodes;
      const Count count = Solve(puzzle, options).count();
      if (count == Count::Unknown && limits.TimeIsUp()) return std::nullopt;
      if (count == Count::None) continue;
      for (std::size_t k = from; k < to; ++k) {
        puzzle.cells[open[k]] = clues[k - from];
        kept.push_back(open[k]);
      }
    }
    open = std::move(kept);
    if (block == 1) break;
  }
  CellList cells;
  for (std::size_t k : open) {
    cells.emplace_back(static_cast<int>(k) / puzzle.cols + 1,
                       static_cast<int>(k) % puzzle.cols + 1);
  }
  return cells;
}

AuthorStatus CheckStatus(const Puzzle& puzzle, const AuthorLimits& limits) {
  AuthorStatus status;
  RunTechniques(puzzle, limits, status);
  if (status.uniqueness == Uniqueness::Undecided && !limits.TimeIsUp()) {
    SolveResult solved = Solve(puzzle, SolveWithin(limits, 2));
    status.uniqueness = UniquenessOf(solved.count());  // unique: graded 0, it needs search
    if (status.uniqueness == Uniqueness::Several) {
      status.differences = DifferingCells(puzzle, solved.solutions[0], solved.solutions[1]);
      status.solutions = std::move(solved.solutions);
    }
  }
  if (status.uniqueness == Uniqueness::None) {
    std::optional<CellList> set = SmallClueSet(puzzle, limits);
    status.clueSetFound = set.has_value();
    if (set) status.clueSet = std::move(*set);
  }
  return status;
}

Puzzle Suggestion::Apply(Puzzle puzzle) const {
  if (kind == Kind::Clue || kind == Kind::NewBlack) puzzle.At(row, col) = clue;
  return puzzle;
}

Suggestion Suggest(const Puzzle& puzzle, const AuthorLimits& limits) {
  SolveResult solved = Solve(puzzle, SolveWithin(limits, 2));
  AuthorStatus status;
  status.uniqueness = UniquenessOf(solved.count());
  if (status.uniqueness == Uniqueness::Several) status.solutions = std::move(solved.solutions);
  return Suggest(puzzle, status, limits);
}

Suggestion Suggest(const Puzzle& puzzle, const AuthorStatus& status, const AuthorLimits& limits) {
  Suggestion out;
  switch (status.uniqueness) {
    case Uniqueness::Unique:
      out.kind = Suggestion::Kind::Unique;
      return out;
    case Uniqueness::None:
      out.kind = Suggestion::Kind::None;
      return out;
    case Uniqueness::Undecided:
      return out;
    case Uniqueness::Several:
      break;
  }
  if (status.solutions.size() < 2) throw RangeError();
  const Solution& a = status.solutions[0];
  const Solution& b = status.solutions[1];
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      if (puzzle.At(r, c) != kNoClue) continue;
      const int na = TrianglesBeside(puzzle, a, r, c), nb = TrianglesBeside(puzzle, b, r, c);
      if (na == nb) continue;
      out.kind = Suggestion::Kind::Clue;
      out.row = r;
      out.col = c;
      out.clue = static_cast<std::uint8_t>(na);
      out.other = nb;
      out.reason = "the two solutions found have " + std::to_string(na) + " and " +
                   std::to_string(nb) + " triangles beside it";
      return out;
    }
  }
  return NewBlackCell(puzzle, DifferingCells(puzzle, a, b), limits);
}

std::optional<CellList> SpareClues(const Puzzle& puzzle, bool keepGrade,
                                   const AuthorLimits& limits) {
  const Verdict base = Judge(puzzle, limits);
  if (base.uniqueness != Uniqueness::Unique) return std::nullopt;
  CellList spare;
  Puzzle without = puzzle;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t clue = puzzle.At(r, c);
      if (!IsNumbered(clue)) continue;
      without.At(r, c) = kNoClue;
      const Verdict v = Judge(without, limits);
      without.At(r, c) = clue;
      if (v.uniqueness == Uniqueness::Undecided) return std::nullopt;
      if (v.uniqueness == Uniqueness::Unique && (!keepGrade || v.level == base.level)) {
        spare.emplace_back(r, c);
      }
    }
  }
  return spare;
}

std::optional<Puzzle> Minimize(const Puzzle& puzzle, bool keepGrade, const AuthorLimits& limits) {
  const std::optional<CellList> spare = SpareClues(puzzle, keepGrade, limits);
  if (!spare) return std::nullopt;
  const int level = Judge(puzzle, limits).level;
  // Taking clues away only lets more fillings through, so a clue that is not spare now
  // is needed after the others went too: only the spare ones are tried.
  Puzzle out = puzzle;
  for (const auto& [r, c] : *spare) {
    const std::uint8_t clue = out.At(r, c);
    out.At(r, c) = kNoClue;
    const Verdict v = Judge(out, limits);
    if (v.uniqueness == Uniqueness::Undecided) return std::nullopt;
    if (v.uniqueness != Uniqueness::Unique || (keepGrade && v.level != level)) out.At(r, c) = clue;
  }
  return out;
}

}  // namespace tmb::solver
